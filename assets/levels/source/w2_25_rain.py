# Level 25: a rainy afternoon, and the boss at his desk faces the door. A damp patch on the ceiling sits right
# above his head: poked with the mop it starts to drip on him, and only then is he glad of an umbrella. Opened
# over his desk, the canopy hides the door from him. Handed over while the ceiling is dry, the umbrella only
# gets a frown.
from levelkit import *

L = Level("w2_25_rain", 25, "Work2/bg_office_rain", "Work2/Select/stage25")
L.player("Work2/worker_stand")
L.item("Umbrella", "Work2/Item/umbrella")
L.item("Mop", "Work2/Item/mop")

WRONG = [sound("question")]
THINGS = ("Umbrella", "Mop")
BOSS_LOOK = [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)]
JUNIOR_SHRUG = [sound("question"), state("Junior", 1), wait(0.8), state("Junior", 0)]
L.obj("UmbrellaStand", -430, -210,
      State("Work2/umbrella_stand", tap=[get("Umbrella"), state("UmbrellaStand", 1), sound("set")],
            drops={t: WRONG for t in THINGS}),
      State("Work2/umbrella_stand_empty", tap=WRONG, drops={"Umbrella": WRONG, "Mop": [sound("drop")]}), layer=4)
L.obj("Junior", -295, -210,
      State("Work2/junior_stand", tap=[sound("drop"), state("Junior", 1), wait(0.8), state("Junior", 0)],
            drops={t: JUNIOR_SHRUG for t in THINGS}),
      State("Work2/junior_point"), layer=6)
L.obj("MopBucket", -180, -210,
      State("Work2/mop_bucket", tap=[get("Mop"), state("MopBucket", 1), sound("drop")], drops={t: WRONG for t in THINGS}),
      State("Work2/mop_bucket_empty", tap=[sound("drop")], drops={"Umbrella": WRONG, "Mop": [sound("drop")]}),
      layer=4)
# The damp patch hangs from the ceiling right over the boss's head.
L.obj("Stain", 485, 410,
      State("Work2/ceiling_stain", tap=WRONG,
            drops={"Mop": [remove("Mop"), sound("punch"), shake(), state("Stain", 1), wait(0.4), sound("drop"),
                           state("Boss", 1)],
                   "Umbrella": WRONG}),
      State("Work2/ceiling_stain_wet", tap=[sound("drop")],
            drops={t: [sound("drop")] for t in THINGS}), layer=8)
# The boss: 0 working, 1 dripped on and looking round, 2 under his umbrella, 3 glancing up, 4 angry.
L.obj("Boss", 485, -210,
      State("Work2/boss_desk_work", tap=BOSS_LOOK, drops={"Umbrella": BOSS_LOOK, "Mop": BOSS_LOOK}),
      State("Work2/boss_desk_wet", tap=[sound("drop"), shake()],
            drops={"Umbrella": [remove("Umbrella"), sound("open"), state("Boss", 2)], "Mop": [sound("question")]}),
      State("Work2/boss_desk_umbrella", tap=[sound("drop")], drops={"Mop": [sound("drop")]}),
      State("Work2/boss_sit_desk_look_away"),
      State("Work2/boss_desk_angry"), layer=5)
L.exit_door(660, 560,
            tap=[if_state("Boss", 2,
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear25")],
                          caught("Work2/Result/fail25", 4, door_open=True))],
            drops={t: WRONG for t in THINGS})

L.texts(
    hints={
        "ja": "雨の日も部長はドアを見張っている。天井のシミは部長の頭の真上。ポタッと来たら、何がほしくなる？",
        "en": "Rain or shine, the boss watches the door. That damp patch is right above his head: once it drips, what will he want?",
        "zh-Hans": "下雨天部长也盯着门口。天花板的水渍正好在他头顶，要是滴下水来，他会想要什么？",
        "zh-Hant": "下雨天經理也盯著門口。天花板的水漬就在他頭頂，要是滴下水來，他會想要什麼？",
        "ko": "비 오는 날에도 부장님은 문만 봐요. 천장 얼룩은 딱 부장님 머리 위. 물이 떨어지면 뭐가 필요할까요?",
    },
    answers={
        "ja": "左で傘とモップを取る。モップを部長の上のシミへ、傘をぬれた部長へドラッグ。傘が開いたらドアをタップ！",
        "en": "Take the umbrella and the mop on the left. Drag the mop onto the damp patch, the umbrella onto the wet boss, then tap the door.",
        "zh-Hans": "在左边拿伞和拖把。把拖把拖到部长头顶的水渍上，再把伞拖给淋湿的部长。伞一撑开就点击门！",
        "zh-Hant": "在左邊拿傘和拖把。把拖把拖到經理頭頂的水漬上，再把傘拖給淋濕的經理。傘一撐開就點門！",
        "ko": "왼쪽에서 우산과 대걸레를 챙겨요. 대걸레를 부장님 머리 위 얼룩에, 우산을 젖은 부장님에게 끌어다 놓고 우산을 펴면 문을 터치!",
    })
L.write()
