# Level 10: out in a parcel. The courier lends his cutter, the worker opens the big box and climbs in, and the
# courier carries him off right under the boss's nose.
from levelkit import *

L = Level("w2_10_box", 10, "Work2/bg_street", "Work2/Select/stage10")
L.player("Work2/worker_stand")
L.player("Work2/worker_box", worn_item="Box", change_sound="clothe")
L.item("Cutter", "Work2/Item/cutter")
L.item("Box", "Work2/Item/box", disposable=True)

WRONG = [sound("question")]
L.obj("Boss", -400, -210,
      State("Work2/boss_stand", tap=[sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)],
            drops={"Cutter": [sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]}),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=6)
L.obj("Van", -200, -210,
      State("Work2/van",
            tap=[if_player(1, [sound("question")],
                           caught("Work2/Result/fail10", 2))],
            drops={"Cutter": WRONG}), layer=5)
L.obj("Caught", -200, -220, State("Work2/worker_caught"), shown=False, layer=3)
L.obj("Parcel", 300, -210,
      State("Work2/parcel", tap=[sound("question"), shake()],
            drops={"Cutter": [remove("Cutter"), sound("paper"), state("Parcel", 1)]}),
      State("Work2/parcel_open", tap=[get("Box"), hide("Parcel"), sound("clothe")]), layer=5)
# The courier hands over his cutter once; carries whatever box he is shown a box-shaped worker in.
L.obj("Courier", 520, -210,
      State("Work2/courier", tap=[sound("s_OK"), get("Cutter"), state("Courier", 1)], drops={"Cutter": WRONG}),
      State("Work2/courier",
            tap=[if_player(1,
                           [fix_screen(), hide_player(), hide("Courier"), show("Carried"), sound("s_OK"), wait(0.6),
                            move_by("Carried", 320, 0, 1.6), sound("bike"), wait(1.6), clear("Work2/Result/clear10")],
                           [sound("question"), state("Courier", 2), wait(0.8), state("Courier", 1)])],
            drops={"Cutter": WRONG}),
      State("Work2/courier_shrug"), layer=6)
L.obj("Carried", 470, -210, State("Work2/courier_carry"), shown=False, layer=3)

L.texts(
    hints={
        "ja": "部長がビルの前で見張っている。人間のままじゃ無理でも、荷物になら…？配達の人に運んでもらおう。",
        "en": "The boss is keeping watch outside the building. He'd spot a person, but would he notice a parcel? Let the courier do the carrying.",
        "zh-Hans": "部长守在大楼门口。人是溜不过去了，可要是变成一件包裹呢？让快递员帮你搬走吧。",
        "zh-Hant": "經理守在大樓門口。人是溜不過去了，但如果變成一件包裹呢？讓送貨員幫你搬走吧。",
        "ko": "부장님이 건물 앞을 지키고 있어요. 사람은 들키겠지만 택배 상자라면…? 배달 기사님께 옮겨 달라고 해요.",
    },
    answers={
        "ja": "右の配達員をタップしてカッターを借り、段ボール箱にドラッグして開ける。箱をタップして取り、自分にドラッグして中に入る。そのまま配達員をタップ！",
        "en": "Tap the courier on the right to borrow his cutter and drag it onto the big box. Tap the open box, drag it onto yourself to climb in, then tap the courier.",
        "zh-Hans": "点击右边的快递员借来美工刀，拖到纸箱上割开。点击纸箱拿到它，拖到自己身上钻进去，然后点击快递员！",
        "zh-Hant": "點一下右邊的送貨員借來美工刀，拖到紙箱上割開。點紙箱拿到它，拖到自己身上鑽進去，然後點送貨員！",
        "ko": "오른쪽 배달 기사님을 터치해 커터칼을 빌리고 상자에 끌어다 놓아 여세요. 상자를 터치해 얻은 다음 주인공에게 끌어다 놓아 들어가고, 배달 기사님을 터치!",
    })
L.write()
