# Level 23: the boss waits for the bus, tired on his feet, next to a freshly painted bench. With its wet paint
# sign gone he sits down with a sigh, jumps up red with paint and hurries home to change: the bus is the worker's.
from levelkit import *

L = Level("w2_23_paint", 23, "Work2/bg_street", "Work2/Select/stage23")
L.player("Work2/worker_stand")
L.item("WetPaint", "Work2/Item/wet_paint")

WRONG = [sound("question")]
BOSS_LOOK = [sound("question"), state("Boss", 5), wait(0.8), state("Boss", 0)]
L.obj("Painter", -430, -210,
      State("Work2/painter", tap=[sound("paint"), shake()],
            drops={"WetPaint": [remove("WetPaint"), sound("question"), state("Bench", 0)]}), layer=5)
L.obj("Bench", -220, -210,
      State("Work2/bench_wet_sign", tap=[get("WetPaint"), state("Bench", 1), sound("paper")], drops={"WetPaint": WRONG}),
      State("Work2/bench_wet", tap=[sound("paint")],
            drops={"WetPaint": [remove("WetPaint"), sound("paper"), state("Bench", 0)]}),
      State("Work2/bench_wet_smudged", tap=[sound("paint")]), layer=7)
L.obj("Boss", 360, -210,
      State("Work2/boss_tired",
            tap=[if_state("Bench", 1,
                          [sound("question"), move_to("Boss", -220, -200, 1.4), wait(1.4), state("Boss", 1), sound("s_OK"),
                           wait(1.0), sound("paint"), state("Boss", 2), state("Bench", 2), shake(), wait(1.0),
                           state("Boss", 3), move_by("Boss", 1100, 0, 2.0), wait(2.0), hide("Boss")],
                          BOSS_LOOK)],
            drops={"WetPaint": BOSS_LOOK}),
      State("Work2/boss_sit_bench"),
      State("Work2/boss_painted"),
      State("Work2/boss_walk1", "Work2/boss_walk2", seconds=0.25),
      State("Work2/boss_angry"),
      State("Work2/boss_notice"), layer=6)
L.obj("Bus", 620, -210,
      State("Work2/bus",
            tap=[if_shown("Boss",
                          caught("Work2/Result/fail23", 4),
                          [fix_screen(), hide_player(), sound("doorOpen"), show("Rider"), move_by("Rider", 60, 30, 0.6),
                           wait(0.7), hide("Rider"), sound("bike"), move_by("Bus", 800, 0, 1.6), wait(1.4),
                           clear("Work2/Result/clear23")])],
            drops={"WetPaint": WRONG}), layer=8)
L.obj("Rider", 530, -220, State("Work2/worker_back_walk1"), shown=False, layer=3)
L.obj("Caught", 530, -220, State("Work2/worker_caught"), shown=False, layer=3)

L.texts(
    hints={
        "ja": "部長はバス待ちで足がくたくた。すぐそばのベンチは塗りたてで座れない…と、看板には書いてあるけれど？",
        "en": "The boss's feet are killing him after all that waiting for the bus. The bench right there is freshly painted, or so the sign says...",
        "zh-Hans": "部长等公交车等得腿都酸了。旁边的长椅刚刷过漆不能坐……至少牌子上是这么写的？",
        "zh-Hant": "經理等公車等到腿都痠了。旁邊的長椅剛上過漆不能坐……至少牌子上是這麼寫的？",
        "ko": "부장님은 버스를 기다리느라 다리가 아파요. 바로 옆 벤치는 페인트칠을 막 해서 못 앉아요… 라고 팻말엔 쓰여 있지만?",
    },
    answers={
        "ja": "左のベンチをタップして「ペンキ塗りたて」の札を外し、右の部長をタップ。部長がベンチに座ってペンキまみれになり、着替えに帰ったらバスをタップ！",
        "en": "Tap the bench on the left to pull off the wet paint sign, then tap the boss on the right. He sits down, comes up covered in red paint and rushes home to change. Then tap the bus.",
        "zh-Hans": "点左边的长椅，摘掉“油漆未干”的牌子，再点右边的部长。他一屁股坐下沾了一身漆，急忙回家换衣服，这时点击公交车！",
        "zh-Hant": "點左邊的長椅，拿掉「油漆未乾」的牌子，再點右邊的經理。他一屁股坐下沾了一身漆，趕回家換衣服，這時點公車！",
        "ko": "왼쪽 벤치를 터치해 '페인트 주의' 팻말을 떼고 오른쪽 부장님을 터치하세요. 부장님이 앉았다가 페인트 범벅이 되어 옷 갈아입으러 가면 버스를 터치!",
    })
L.write()
