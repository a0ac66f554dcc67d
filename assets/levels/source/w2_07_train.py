# Level 7: the station. A ticket for the gate, sunglasses so that the boss on the platform does not know
# the man who boards the train.
from levelkit import *

L = Level("w2_07_train", 7, "Work2/bg_station", "Work2/Select/stage07")
L.player("Work2/worker_stand")
L.player("Work2/worker_sunglasses", worn_item="Sunglasses", change_sound="clothe")
L.item("Coin", "Work2/Item/coin")
L.item("Ticket", "Work2/Item/ticket")
L.item("Sunglasses", "Work2/Item/sunglasses", disposable=True)

WRONG = [sound("question")]
L.obj("TicketMachine", -420, -210,
      State("Work2/ticket_machine", tap=[sound("question")],
            drops={"Coin": [remove("Coin"), sound("money"), wait(0.5), sound("paper"), get("Ticket")], "Ticket": WRONG}),
      layer=6)
L.obj("Bench", -210, -210,
      State("Work2/bench_coin_sunglasses", tap=[get("Coin"), state("Bench", 1), sound("money")], drops={"Coin": WRONG, "Ticket": WRONG}),
      State("Work2/bench_sunglasses", tap=[get("Sunglasses"), state("Bench", 2), sound("clothe")],
            drops={"Coin": WRONG, "Ticket": WRONG}),
      State("Work2/bench", tap=WRONG, drops={"Coin": WRONG, "Ticket": WRONG}), layer=5)
L.obj("Gate", 290, -210,
      State("Work2/gate", tap=[sound("ex"), shake()],
            drops={"Ticket": [remove("Ticket"), sound("s_OK"), state("Gate", 1)], "Coin": [sound("ex")]}),
      State("Work2/gate_open", tap=WRONG), layer=5)
L.obj("Boss", 430, -210,
      State("Work2/boss_read", tap=[sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)],
            drops={"Coin": WRONG, "Ticket": WRONG}),
      State("Work2/boss_stand"),
      State("Work2/boss_angry"), layer=6)
L.obj("Train", 600, -210,
      State("Work2/train_door",
            tap=[if_state("Gate", 1,
                          [if_player(1,
                                     [fix_screen(), hide_player(), show("Rider"), move_by("Rider", 60, 20, 0.6),
                                      sound("doorOpen"), wait(0.7), hide("Rider"), state("Train", 1), wait(0.8),
                                      clear("Work2/Result/clear07")],
                                     [hide_player(), show("Caught"), sound("bossAwake"), state("Boss", 2), flip("Boss"),
                                      shake(), wait(1.0), fail("Work2/Result/fail07")])],
                          [sound("ex"), shake()])],
            drops={"Coin": WRONG, "Ticket": WRONG}),
      State("Work2/train_gone"), layer=3)
L.obj("Rider", 520, -220, State("Work2/worker_sunglasses"), shown=False, layer=2)
L.obj("Caught", 520, -220, State("Work2/worker_caught"), shown=False, layer=2)

L.texts(
    hints={
        "ja": "ホームには新聞を読む部長の姿が…。改札を抜けるには切符、ホームを歩くには変装が必要だ。",
        "en": "The boss is on the platform behind his newspaper. You'll need a ticket for the gate, and a new face for the platform.",
        "zh-Hans": "站台上部长正在看报纸……过闸机要车票，走上站台还得乔装一下。",
        "zh-Hant": "月台上經理正在看報紙……過閘門要車票，走上月台還得喬裝一下。",
        "ko": "승강장에 신문을 읽는 부장님이 있어요… 개찰구를 지나려면 표가, 승강장을 걸으려면 변장이 필요해요.",
    },
    answers={
        "ja": "ベンチを2回タップして小銭とサングラスを拾う。小銭を券売機にドラッグして切符を買い、改札にドラッグ。サングラスを自分にドラッグしてかけたら、電車をタップ！",
        "en": "Tap the bench twice for a coin and a pair of sunglasses. Drag the coin onto the ticket machine, then the ticket onto the gate. Drag the sunglasses onto yourself and tap the train.",
        "zh-Hans": "点两下长椅，拿到硬币和墨镜。把硬币拖到售票机买票，再把车票拖到闸机上。把墨镜拖到自己身上戴好，然后点击电车！",
        "zh-Hant": "點兩下長椅，拿到硬幣和墨鏡。把硬幣拖到售票機買票，再把車票拖到閘門上。把墨鏡拖到自己身上戴好，然後點電車！",
        "ko": "벤치를 두 번 터치해 동전과 선글라스를 주우세요. 동전을 매표기에 끌어다 놓아 표를 사고, 표를 개찰구에 끌어다 놓으세요. 선글라스를 주인공에게 씌운 다음 전차를 터치!",
    })
L.write()
