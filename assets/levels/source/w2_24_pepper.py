# Level 24: lunchtime, and the boss has his eyes on the door. Pepper from the colleague's lunch, thrown into the
# breeze of a running fan, sends him into a sneezing fit with his eyes screwed shut. Pepper on a fan that is off
# only falls to the floor, and pepper handed to the boss he simply shakes on his lunch.
from levelkit import *

L = Level("w2_24_pepper", 24, "Work2/bg_office_lunch", "Work2/Select/stage24")
L.player("Work2/worker_stand")
L.item("Pepper", "Work2/Item/pepper")

WRONG = [sound("question")]
BOSS_LOOK = [sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)]
L.obj("Colleague", -300, -210,
      State("Work2/colleague", tap=[sound("s_OK"), get("Pepper"), state("Colleague", 1), wait(0.6), state("Colleague", 2)],
            drops={"Pepper": WRONG}),
      State("Work2/colleague_surprised"),
      State("Work2/colleague", tap=[sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 2)],
            drops={"Pepper": WRONG}), layer=5)
L.obj("Fan", 255, -210,
      State("Work2/fan", tap=[sound("fan"), state("Fan", 1)], drops={"Pepper": [sound("drop"), shake()]}),
      State("Work2/fan_on", tap=[sound("set"), state("Fan", 0)],
            drops={"Pepper": [remove("Pepper"), sound("fan"), wait(0.6), sound("punch"), state("Boss", 1), shake()]}),
      layer=6)
L.obj("Boss", 500, -210,
      State("Work2/boss_stand", tap=BOSS_LOOK, drops={"Pepper": BOSS_LOOK}),
      State("Work2/boss_sneeze", tap=[sound("punch")]),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=5)
L.exit_door(655, 545,
            tap=[if_state("Boss", 1,
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear24")],
                          caught("Work2/Result/fail24", 3, door_open=True))],
            drops={"Pepper": WRONG},
            layer=3)

L.texts(
    hints={
        "ja": "昼休みでも部長の目はドアに向いたまま。くしゃみをするときって、だれでも目をつぶっちゃうよね。風を上手に使おう。",
        "en": "Even at lunch the boss keeps his eyes on the door. But nobody can keep their eyes open through a good sneeze... Let the breeze do the work.",
        "zh-Hans": "就算是午休，部长的眼睛也一直盯着门口。不过，打喷嚏的时候谁都会闭上眼吧？好好利用风。",
        "zh-Hant": "就算是午休，經理的眼睛也一直盯著門口。不過，打噴嚏的時候誰都會閉上眼睛吧？好好利用風。",
        "ko": "점심시간에도 부장님 눈은 문을 향해 있어요. 그런데 재채기할 땐 누구나 눈을 감게 되죠? 바람을 잘 이용해 봐요.",
    },
    answers={
        "ja": "左の同僚をタップしてコショウを借りる。右の扇風機をタップして回し、コショウを扇風機にドラッグ。部長がくしゃみで目をつぶっているうちにドアをタップ！",
        "en": "Tap the colleague on the left to borrow her pepper. Tap the fan on the right to switch it on, then drag the pepper onto the fan. While the boss sneezes with his eyes shut, tap the door.",
        "zh-Hans": "点左边的同事借来胡椒粉。点右边的电风扇打开，把胡椒粉拖到风扇上。趁部长闭着眼打喷嚏，点击门！",
        "zh-Hant": "點左邊的同事借來胡椒粉。點右邊的電風扇打開，把胡椒粉拖到風扇上。趁經理閉著眼打噴嚏，點門！",
        "ko": "왼쪽 동료를 터치해 후추를 빌리세요. 오른쪽 선풍기를 터치해 켜고, 후추를 선풍기에 끌어다 놓으세요. 부장님이 눈을 감고 재채기하는 동안 문을 터치!",
    })
L.write()
