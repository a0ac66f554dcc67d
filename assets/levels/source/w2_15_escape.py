# Level 15, the great escape in three parts: a latte puts the boss to sleep in the office, a newspaper keeps
# the guard busy in the corridor (w2_15b_corridor), and sunglasses get the worker onto the bus outside
# (w2_15c_street), where the boss has gone for his smoke.
from levelkit import *

# ---- the office ----
L = Level("w2_15_escape", 15, "Work2/bg_office", "Work2/Select/stage15")
L.player("Work2/worker_stand")
L.item("Coffee", "Work2/Item/coffee")
L.item("Milk", "Work2/Item/milk")
L.item("Latte", "Work2/Item/latte")

WRONG = [sound("question")]
MAKE_LATTE = [if_item("Coffee", [combine("Latte", "Coffee", "Milk"), sound("drop")], [sound("question")])]
L.obj("Colleague", -330, -210,
      State("Work2/junior_sit_type", tap=[get("Milk"), state("Colleague", 1), sound("s_OK")],
            drops={"Coffee": WRONG, "Latte": WRONG}),
      State("Work2/junior_sit_type", tap=[sound("typing"), state("Colleague", 2), wait(0.8), state("Colleague", 1)],
            drops={"Coffee": WRONG, "Latte": WRONG, "Milk": WRONG}),
      State("Work2/junior_surprised"), layer=5)
L.obj("CoffeeMaker", 290, -210,
      State("Work2/coffee_maker", tap=[get("Coffee"), state("CoffeeMaker", 1), sound("drop")], drops={"Milk": WRONG}),
      State("Work2/coffee_maker_empty", tap=WRONG, drops={"Milk": MAKE_LATTE, "Coffee": WRONG}),
      layer=4)
L.obj("Boss", 480, -210,
      State("Work2/boss_desk_work", tap=[sound("question"), state("Boss", 4), wait(0.8), state("Boss", 0)],
            drops={"Coffee": [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)],
                   "Milk": [sound("question"), state("Boss", 4), wait(0.8), state("Boss", 0)],
                   "Latte": [remove("Latte"), sound("s_OK"), state("Boss", 1), wait(1.2), state("Boss", 2), show("Zzz")]}),
      State("Work2/boss_desk_drink"),
      State("Work2/boss_desk_sleep1", "Work2/boss_desk_sleep2", seconds=0.6, tap=[sound("question")]),
      State("Work2/boss_desk_angry"),
      State("Work2/boss_sit_desk_look_away"), layer=5)
L.obj("Zzz", 550, 150, State("Work2/zzz"), shown=False, layer=3)
L.exit_door(655, 545,
            tap=[if_state("Boss", 2,
                          [*slip_out(), wait(0.6), fade_out(0.8), wait(0.9), stage("w2_15b_corridor")],
                          caught("Work2/Result/fail15", 3, door_open=True))])

HINTS = {
    "ja": "最後の大脱走！部長はブラックが苦手で、甘いカフェラテには目がない。廊下には警備員、外にも油断は禁物。",
    "en": "The great escape! The boss can't stand black coffee but never says no to a milky latte. After that: a guard in the corridor, and more trouble outside.",
    "zh-Hans": "最后的大逃亡！部长喝不惯黑咖啡，却对甜甜的拿铁毫无抵抗力。走廊里有保安，到了外面也别大意。",
    "zh-Hant": "最後的大逃亡！經理喝不慣黑咖啡，卻對甜甜的拿鐵毫無抵抗力。走廊有警衛，到了外面也別大意。",
    "ko": "마지막 대탈출! 부장님은 블랙커피는 싫어하지만 달달한 카페라테엔 사족을 못 써요. 복도엔 경비원, 밖에서도 방심은 금물!",
}
ANSWERS = {
    "ja": "同僚から牛乳、コーヒーメーカーからコーヒーをもらい、牛乳をコーヒーメーカーにドラッグしてカフェラテに。部長に渡して、眠ったらドアをタップ！",
    "en": "Get milk from the colleague and a coffee from the machine, then drag the milk onto the machine for a latte. Give it to the boss and tap the door once he's asleep.",
    "zh-Hans": "向同事要来牛奶，从咖啡机拿到咖啡，再把牛奶拖到咖啡机上做成拿铁。交给部长，等他睡着就点击门！",
    "zh-Hant": "跟同事要牛奶，從咖啡機拿咖啡，再把牛奶拖到咖啡機上做成拿鐵。拿給經理，等他睡著就點門！",
    "ko": "동료에게 우유를, 커피 메이커에서 커피를 받고 우유를 커피 메이커에 끌어다 놓아 카페라테를 만드세요. 부장님께 드리고 잠들면 문을 터치!",
}
L.texts(HINTS, ANSWERS)
L.write()

# ---- the corridor ----
C = Level("w2_15b_corridor", 15, "Work2/bg_corridor", "Work2/Select/stage15")
C.player("Work2/worker_stand")
C.item("Newspaper", "Work2/Item/newspaper")
C.start = [hide_player(), fade_in(0.8), wait(0.8), show_player()]
C.obj("Elevator", -330, -210, State("Work2/elevator", tap=[sound("ex"), shake()], drops={"Newspaper": WRONG}), layer=7)
C.obj("NoticeBoard", -200, 235,
      State(tap=[get("Newspaper"), state("NoticeBoard", 1), sound("paper")], drops={"Newspaper": WRONG}),
      State(tap=[sound("paper")], drops={"Newspaper": WRONG}), size=(180, 130), layer=6)
C.obj("Guard", 400, -210,
      State("Work2/guard_stand", tap=[sound("question"), state("Guard", 1), wait(0.8), state("Guard", 0)],
            drops={"Newspaper": [remove("Newspaper"), sound("paper"), state("Guard", 2)]}),
      State("Work2/guard_stop"),
      State("Work2/guard_read", tap=[sound("paper")]), layer=5)
C.obj("Stairs", 600, -210,
      State("Work2/stairs_door",
            tap=[if_state("Guard", 2,
                          [fix_screen(), hide_player(), state("Stairs", 1), show("Sneaker"), sound("doorOpen"),
                           move_by("Sneaker", 60, 0, 0.8), wait(0.7), fade_out(0.8), wait(0.9), stage("w2_15c_street")],
                          [hide_player(), show("Caught"), sound("policeStop"), state("Guard", 1), shake(), wait(1.0),
                           fail("Work2/Result/fail15b")])]),
      State("Work2/stairs_door_open"), layer=6)
C.obj("Sneaker", 500, -220, State("Work2/worker_sneak"), shown=False, layer=3)
C.obj("Caught", 500, -220, State("Work2/worker_caught"), shown=False, layer=3)
C.texts({
    "ja": "廊下に出られた！階段の前では警備員が退屈そうにしている。何か読む物があれば夢中になるかも…？",
    "en": "Out in the corridor! The guard by the stairs looks bored stiff. Something to read might keep him busy…",
    "zh-Hans": "来到走廊了！楼梯口的保安一脸无聊。给他点东西看，说不定就顾不上你了……",
    "zh-Hant": "來到走廊了！樓梯口的警衛一臉無聊。給他點東西看，說不定就顧不上你了……",
    "ko": "복도로 나왔어요! 계단 앞 경비원이 심심해 보여요. 읽을거리가 있으면 푹 빠질지도…?",
}, {
    "ja": "左の掲示板をタップして新聞を取り、警備員にドラッグ。警備員が新聞に夢中になったら、右の階段をタップ！",
    "en": "Tap the notice board on the left for the newspaper and drag it onto the guard. While he reads, tap the stairs on the right.",
    "zh-Hans": "点击左边的布告栏拿到报纸，拖给保安。趁他看报看得入迷，点击右边的楼梯！",
    "zh-Hant": "點一下左邊的公布欄拿到報紙，拖給警衛。趁他看報看得入迷，點右邊的樓梯！",
    "ko": "왼쪽 게시판을 터치해 신문을 얻고 경비원에게 끌어다 놓으세요. 신문에 빠져 있는 동안 오른쪽 계단을 터치!",
})
C.write()

# ---- the street ----
S = Level("w2_15c_street", 15, "Work2/bg_street", "Work2/Select/stage15")
S.player("Work2/worker_stand")
S.player("Work2/worker_sunglasses", worn_item="Sunglasses", change_sound="clothe")
S.item("Sunglasses", "Work2/Item/sunglasses", disposable=True)
S.start = [hide_player(), fade_in(0.8), wait(0.8), show_player()]
S.obj("Bench", -210, -210,
      State("Work2/bench_sunglasses", tap=[get("Sunglasses"), state("Bench", 1), sound("clothe")]),
      State("Work2/bench", tap=WRONG), layer=4)
S.obj("Vending", 300, -210, State("Work2/vending", tap=[sound("money"), shake()]), layer=6)
S.obj("Boss", -400, -210,
      State("Work2/boss_stand", tap=[sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=5)
S.obj("Bus", 570, -210,
      State("Work2/bus",
            tap=[if_player(1,
                           [fix_screen(), hide_player(), sound("doorOpen"), show("Rider"), move_by("Rider", 40, 30, 0.6),
                            wait(0.7), hide("Rider"), sound("bike"), move_by("Bus", 800, 0, 1.6), wait(1.4),
                            clear("Work2/Result/clear15")],
                           caught("Work2/Result/fail15c", 2))]), layer=4)
S.obj("Rider", 480, -220, State("Work2/worker_sunglasses"), shown=False, layer=3)
S.obj("Caught", 480, -220, State("Work2/worker_caught"), shown=False, layer=3)
S.texts({
    "ja": "ついに外へ！と思ったら、バス停の前で部長がたばこ休憩中。顔さえ隠せば、すぐ横を通っても気づかれないはず。",
    "en": "Outside at last! But the boss is on a smoke break right by the bus stop. Hide your face and you could walk straight past him.",
    "zh-Hans": "终于出来了！可部长正在公交站旁抽烟。只要遮住脸，从他身边走过也不会被认出来。",
    "zh-Hant": "終於出來了！可是經理正在公車站旁抽菸。只要遮住臉，從他身邊走過也不會被認出來。",
    "ko": "드디어 밖이에요! 그런데 버스 정류장 앞에서 부장님이 담배 타임 중이에요. 얼굴만 가리면 바로 옆을 지나가도 모를 거예요.",
}, {
    "ja": "ベンチのサングラスを取って自分にドラッグ。変装できたら右のバスをタップ！部長のすぐ横でも気づかれない。",
    "en": "Take the sunglasses from the bench and drag them onto yourself. In disguise, tap the bus on the right: the boss won't know you.",
    "zh-Hans": "拿起长椅上的墨镜，拖到自己身上戴好，再点击右边的公交车。部长就在旁边也认不出你！",
    "zh-Hant": "拿起長椅上的墨鏡，拖到自己身上戴好，再點右邊的公車。經理就在旁邊也認不出你！",
    "ko": "벤치의 선글라스를 주인공에게 끌어다 놓아 씌우고 오른쪽 버스를 터치! 부장님 바로 옆이라도 못 알아봐요.",
})
S.write()
