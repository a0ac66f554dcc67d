# Level 17: on the roof the boss does his radio exercises by the stairs door. Batteries from the junior's spare
# pack start the radio, its button moves the routine on from arms up (facing the door) to the twist (his back
# to it), and the door only works while his back is turned.
from levelkit import *

L = Level("w2_17_exercise", 17, "Work2/bg_roof", "Work2/Select/stage17")
L.player("Work2/worker_stand")
L.item("Battery", "Work2/Item/battery")

WRONG = [sound("question")]
FLOOR = -250
# The radio's button moves the routine on: arms up facing the room, then a twist with his back to the door.
NEXT_MOVE = [sound("band"), wait(0.6), if_state("Boss", 1, [state("Boss", 2)], [state("Boss", 1)])]
BOSS_LOOK = [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)]
L.obj("Junior", -380, FLOOR,
      State("Work2/junior_game", tap=[sound("s_OK"), get("Battery"), state("Junior", 1)], drops={"Battery": WRONG}),
      State("Work2/junior_stand", tap=[sound("question")], drops={"Battery": WRONG}), layer=5)
L.obj("Radio", -200, FLOOR,
      State("Work2/radio", tap=[sound("question"), shake()],
            drops={"Battery": [remove("Battery"), sound("set"), state("Radio", 1), wait(0.4), sound("band"),
                               state("Boss", 1)]}),
      State("Work2/radio_on", tap=NEXT_MOVE, drops={"Battery": WRONG}), layer=6)
L.obj("Boss", 380, FLOOR,
      State("Work2/boss_stand", tap=BOSS_LOOK, drops={"Battery": BOSS_LOOK}),
      State("Work2/boss_exercise_up", tap=[sound("band")], drops={"Battery": WRONG}),
      State("Work2/boss_exercise_twist", tap=[sound("band")], drops={"Battery": WRONG}),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=6)
L.obj("RoofDoor", 610, FLOOR,
      State("Work2/roof_door",
            tap=[if_state("Boss", 2,
                          [fix_screen(), hide_player(), state("RoofDoor", 1), sound("doorOpen"), show("Runner"),
                           move_by("Runner", 60, 0, 0.8), wait(0.6), hide("Runner"), state("RoofDoor", 0), wait(0.6),
                           clear("Work2/Result/clear17")],
                          caught("Work2/Result/fail17", 4))],
            drops={"Battery": WRONG}),
      State("Work2/roof_door_open"), layer=7)
L.obj("Runner", 540, FLOOR - 10, State("Work2/worker_sneak"), shown=False, layer=5)
L.obj("Caught", 520, FLOOR - 10, State("Work2/worker_caught"), shown=False, layer=5)

L.texts(
    hints={
        "ja": "屋上で部長がラジオ体操…のつもりが、ラジオが鳴らない。体操には、部長がくるっと背を向ける「ひねり」の運動があるはず。",
        "en": "The boss came up to the roof for his radio exercises, but the radio is dead. Somewhere in the routine there's a twist that turns his back to the door.",
        "zh-Hans": "部长上天台做广播体操，可收音机没声音。体操里应该有一节转体运动，会让他背对着门。",
        "zh-Hant": "經理上頂樓做廣播體操，收音機卻沒聲音。體操裡應該有一節轉體運動，會讓他背對著門。",
        "ko": "옥상에서 부장님이 국민체조를 하려는데 라디오가 안 나와요. 체조 중엔 부장님이 휙 등을 돌리는 '몸통 비틀기'가 있을 텐데…",
    },
    answers={
        "ja": "左の後輩をタップして予備の電池をもらい、ラジオにドラッグ。部長は腕を上げてこちらを向く。ラジオをもう一度タップして「ひねり」の運動にし、部長が背を向けたら右のドアをタップ！",
        "en": "Tap the junior on the left for his spare batteries and drag them onto the radio: the boss starts with his arms up, facing you. Tap the radio once more for the twist, and while his back is turned tap the door on the right.",
        "zh-Hans": "点左边的后辈拿到备用电池，拖到收音机上，部长举起双臂面朝这边。再点一次收音机换成转体运动，趁他背过身去点右边的门！",
        "zh-Hant": "點左邊的後輩拿到備用電池，拖到收音機上，經理舉起雙臂面向這邊。再點一次收音機換成轉體運動，趁他轉過身去點右邊的門！",
        "ko": "왼쪽 후배를 터치해 여분 건전지를 받아 라디오에 끌어다 놓으면, 부장님이 팔을 들고 이쪽을 봐요. 라디오를 한 번 더 터치해 '몸통 비틀기'로 바꾸고, 등을 돌린 사이에 오른쪽 문을 터치!",
    })
L.write()
