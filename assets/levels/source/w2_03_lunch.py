# Level 3: set the wall clock to noon and the boss leaves for lunch. State changes, a call into the boss's list.
from levelkit import *

L = Level("w2_03_lunch", 3, "Work2/bg_office_lunch", "Work2/Select/stage03")
L.player("Work2/worker_stand")
L.start = [tappable("ClockHand", False)]

L.obj("Clock", -345, 250,
      State("Work2/clock", tap=[rotate("ClockHand", -90, 0.5), state("Clock", 1), sound("set")]),
      State("Work2/clock", tap=[rotate("ClockHand", -90, 0.5), state("Clock", 2), sound("set"), wait(0.6),
                                sound("s_stageStart"), call("Boss", 0, "lunch")]),
      State("Work2/clock", tap=[sound("question")]), layer=6)
L.obj("ClockHand", -345, 250, State("Work2/clock_hand"), layer=5)
L.obj("Colleague", -300, -210,
      State("Work2/colleague", tap=[sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)]),
      State("Work2/colleague_surprised"), layer=6)
# The desk stays when the boss gets up; at work he covers it with his own picture of it.
L.obj("Desk", 400, -210, State("Work2/boss_desk_empty", tap=[sound("question")]), layer=6)
L.obj("Boss", 400, -210,
      State("Work2/boss_desk_work", tap=[sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)],
            named={"lunch": [state("Boss", 2), sound("bossAway"), move_to("Boss", 640, -210, 1.2), wait(1.2),
                             state("ExitDoor", 1), sound("doorOpen"), hide("Boss"), wait(0.4), state("ExitDoor", 0)]}),
      State("Work2/boss_desk_angry"),
      State("Work2/boss_walk1", "Work2/boss_walk2", seconds=0.25),
      State("Work2/boss_sit_desk_look_away"), layer=5)
L.exit_door(650, 520,
            tap=[if_shown("Boss",
                          caught("Work2/Result/fail03", 1),
                          [*slip_out(120), wait(1.0), clear("Work2/Result/clear03")])],
            runner="Work2/worker_run", layer=3)

L.texts(
    hints={
        "ja": "部長はお昼のチャイムが鳴るまで席を離れない。時計の針、ちょっと進めてみる？",
        "en": "The boss never leaves his desk before the lunch bell. What if the clock were running a little fast?",
        "zh-Hans": "午休铃响之前，部长是不会离开座位的。要不要把钟拨快一点？",
        "zh-Hant": "午休鐘響之前，經理是不會離開座位的。要不要把時鐘撥快一點？",
        "ko": "부장님은 점심 종이 울리기 전엔 자리를 안 떠나요. 시계를 살짝 빨리 돌려 보면 어떨까요?",
    },
    answers={
        "ja": "左の部屋の時計を2回タップして針を12時に。チャイムが鳴って部長が昼ごはんに出ていったら、右のドアをタップ！",
        "en": "Tap the clock in the left room twice to set it to noon. The bell rings and the boss heads off to lunch; then tap the door on the right.",
        "zh-Hans": "点两下左边房间的挂钟，把指针拨到十二点。铃声一响部长就去吃午饭了，这时再点击右边的门！",
        "zh-Hant": "點兩下左邊房間的時鐘，把指針撥到十二點。鐘聲一響經理就去吃午餐了，這時再點右邊的門！",
        "ko": "왼쪽 방의 시계를 두 번 터치해 12시로 맞추세요. 종이 울리고 부장님이 점심 먹으러 나가면 오른쪽 문을 터치!",
    })
L.write()
