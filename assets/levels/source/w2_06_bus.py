# Level 6: on the street, the boss's smoke break faces the bus stop. A coin under the bench buys him a drink
# he turns away to enjoy, and the bus is the way out.
from levelkit import *

L = Level("w2_06_bus", 6, "Work2/bg_street", "Work2/Select/stage06")
L.player("Work2/worker_stand")
L.item("Coin", "Work2/Item/coin")
L.item("Juice", "Work2/Item/juice")

WRONG = [sound("question")]
L.obj("Boss", -370, -210,
      State("Work2/boss_stand", tap=[sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)],
            drops={"Coin": [sound("money"), state("Boss", 2), wait(0.8), state("Boss", 0)],
                   "Juice": [remove("Juice"), sound("s_OK"), state("Boss", 1), flip("Boss")]}),
      State("Work2/boss_drink", tap=[sound("question")]),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=6)
L.obj("Bench", -190, -210,
      State("Work2/bench_coin", tap=[get("Coin"), state("Bench", 1), sound("money")], drops={"Coin": WRONG, "Juice": WRONG}),
      State("Work2/bench", tap=WRONG, drops={"Coin": WRONG, "Juice": WRONG}), layer=5)
L.obj("Vending", 320, -210,
      State("Work2/vending", tap=[sound("question"), shake()],
            drops={"Coin": [remove("Coin"), sound("money"), wait(0.6), sound("drop"), get("Juice")], "Juice": WRONG}),
      layer=6)
L.obj("Bus", 560, -210,
      State("Work2/bus",
            tap=[if_state("Boss", 1,
                          [fix_screen(), hide_player(), sound("doorOpen"), show("Rider"), move_by("Rider", 60, 30, 0.6),
                           wait(0.7), hide("Rider"), sound("bike"), move_by("Bus", 800, 0, 1.6), wait(1.4),
                           clear("Work2/Result/clear06")],
                          caught("Work2/Result/fail06", 3))],
            drops={"Coin": WRONG, "Juice": WRONG}), layer=7)
L.obj("Rider", 470, -220, State("Work2/worker_back_walk1"), shown=False, layer=4)
L.obj("Caught", 470, -220, State("Work2/worker_caught"), shown=False, layer=4)

L.texts(
    hints={
        "ja": "たばこ休憩中の部長がバス停の方をじっと見ている。部長がよそを向いてくれるような差し入れはないかな？",
        "en": "On his smoke break the boss stares straight at the bus stop. Could a little treat make him look the other way?",
        "zh-Hans": "部长抽着烟，眼睛一直盯着公交站。有没有什么小礼物能让他转过身去？",
        "zh-Hant": "經理抽著菸，眼睛一直盯著公車站。有沒有什麼小點心能讓他轉過身去？",
        "ko": "담배 타임 중인 부장님이 버스 정류장 쪽을 뚫어지게 보고 있어요. 부장님이 고개를 돌릴 만한 간식은 없을까요?",
    },
    answers={
        "ja": "ベンチをタップして下に落ちている小銭を拾い、右の自販機にドラッグしてジュースを買う。ジュースを部長に渡すと後ろを向いて飲みはじめるので、そのすきにバスをタップ！",
        "en": "Tap the bench for the coin under it and drag it onto the vending machine for a juice. Give the juice to the boss: he turns round to drink it. Now tap the bus!",
        "zh-Hans": "点击长椅，捡起下面的硬币，拖到右边的自动售货机买一瓶果汁。把果汁递给部长，他会转过身去喝，趁这时点击公交车！",
        "zh-Hant": "點一下長椅，撿起底下的硬幣，拖到右邊的自動販賣機買一瓶果汁。把果汁拿給經理，他會轉過身去喝，趁這時點公車！",
        "ko": "벤치를 터치해 밑에 떨어진 동전을 줍고, 오른쪽 자판기에 끌어다 놓아 주스를 사세요. 주스를 부장님께 드리면 돌아서서 마시니까 그 틈에 버스를 터치!",
    })
L.write()
