# Level 13: the boss waits at the same bus stop. Coat, hat and sunglasses from the shop's rail, put
# together at the mirror, make a stranger of the worker.
from levelkit import *

L = Level("w2_13_mirror", 13, "Work2/bg_street", "Work2/Select/stage13")
L.player("Work2/worker_stand")
L.player("Work2/worker_disguise", worn_item="Disguise", change_sound="clothe")
L.item("Coat", "Work2/Item/coat")
L.item("Hat", "Work2/Item/hat")
L.item("Sunglasses", "Work2/Item/sunglasses")
L.item("Disguise", "Work2/Item/disguise", disposable=True)

PARTS = ("Coat", "Hat", "Sunglasses")
WRONG = [sound("question")]
BOSS_SHRUG = [sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]
DRESS_UP = [if_item("Coat", [if_item("Hat", [if_item("Sunglasses", [combine("Disguise", *PARTS), sound("clothe")],
                                                      [sound("question")])], [sound("question")])], [sound("question")])]
L.obj("Boss", -400, -210,
      State("Work2/boss_stand", tap=BOSS_SHRUG, drops={p: BOSS_SHRUG for p in PARTS + ("Disguise",)}),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=6)
L.obj("Mirror", -190, -210,
      State("Work2/mirror", tap=WRONG, drops={p: DRESS_UP for p in PARTS}), layer=5)
L.obj("Rail", 300, -210,
      State("Work2/clothes_rail", tap=[get("Coat"), state("Rail", 1), sound("clothe")], drops={p: WRONG for p in PARTS}),
      State("Work2/clothes_rail_2", tap=[get("Hat"), state("Rail", 2), sound("clothe")], drops={p: WRONG for p in PARTS}),
      State("Work2/clothes_rail_1", tap=[get("Sunglasses"), state("Rail", 3), sound("clothe")],
            drops={p: WRONG for p in PARTS}),
      State("Work2/clothes_rail_0", tap=WRONG, drops={p: WRONG for p in PARTS}), layer=6)
L.obj("Bus", 570, -210,
      State("Work2/bus",
            tap=[if_player(1,
                           [fix_screen(), hide_player(), sound("doorOpen"), show("Rider"), move_by("Rider", 60, 30, 0.6),
                            wait(0.7), hide("Rider"), sound("bike"), move_by("Bus", 800, 0, 1.6), wait(1.4),
                            clear("Work2/Result/clear13")],
                           caught("Work2/Result/fail13", 2))],
            drops={p: WRONG for p in PARTS}), layer=4)
L.obj("Rider", 480, -220, State("Work2/worker_disguise"), shown=False, layer=3)
L.obj("Caught", 480, -220, State("Work2/worker_caught"), shown=False, layer=3)

L.texts(
    hints={
        "ja": "部長も同じバスを待っている。サングラスだけじゃ心もとない。頭のてっぺんからつま先まで、別人になりきるには？",
        "en": "The boss is waiting for the very same bus. Sunglasses alone won't fool him. How do you become someone else from head to toe?",
        "zh-Hans": "部长也在等同一班公交车。光戴墨镜可骗不过他。怎样才能从头到脚变成另一个人？",
        "zh-Hant": "經理也在等同一班公車。只戴墨鏡騙不過他。要怎麼從頭到腳變成另一個人？",
        "ko": "부장님도 같은 버스를 기다리고 있어요. 선글라스만으로는 불안해요. 머리부터 발끝까지 딴사람이 되려면?",
    },
    answers={
        "ja": "右の洋服ラックを3回タップしてコート、帽子、サングラスを集め、どれかを左の鏡にドラッグして変装セットにする。変装セットを自分にドラッグして着たら、バスをタップ！",
        "en": "Tap the clothes rail three times for a coat, a hat and sunglasses. Drag one of them onto the mirror to make an outfit, drag it onto yourself, then tap the bus.",
        "zh-Hans": "点三下右边的衣架，拿到大衣、帽子和墨镜。把其中一件拖到左边的镜子上，搭成一整套变装。把变装拖到自己身上穿好，再点击公交车！",
        "zh-Hant": "點三下右邊的衣架，拿到大衣、帽子和墨鏡。把其中一件拖到左邊的鏡子上，搭成一整套變裝。把變裝拖到自己身上穿好，再點公車！",
        "ko": "오른쪽 옷걸이를 세 번 터치해 코트, 모자, 선글라스를 모으고, 그중 하나를 왼쪽 거울에 끌어다 놓아 변장 세트를 만드세요. 변장 세트를 주인공에게 입히고 버스를 터치!",
    })
L.write()
