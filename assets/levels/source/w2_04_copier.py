# Level 4: the boss guards the door until the copier needs him. An item from a drawer, a drop on a thing.
from levelkit import *

L = Level("w2_04_copier", 4, "Work2/bg_office", "Work2/Select/stage04")
L.player("Work2/worker_stand")
L.item("Paper", "Work2/Item/paper")

WRONG = [sound("question")]
L.obj("Desk", -430, -210,
      State("Work2/desk_drawer", tap=[get("Paper"), state("Desk", 1), sound("open")], drops={"Paper": WRONG}),
      State("Work2/desk_drawer_open", tap=WRONG, drops={"Paper": WRONG}), layer=6)
L.obj("Colleague", -180, -210,
      State("Work2/colleague", tap=[sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)],
            drops={"Paper": [sound("paper"), state("Colleague", 1), wait(0.8), state("Colleague", 0)]}),
      State("Work2/colleague_surprised"), layer=7)
L.obj("Copier", 300, -210,
      State("Work2/copier", tap=WRONG,
            drops={"Paper": [remove("Paper"), sound("paper"), wait(0.5), state("Copier", 1), sound("ex"), shake(),
                             wait(0.6), call("Boss", 0, "fix")]}),
      State("Work2/copier_jam", tap=WRONG), layer=4)
L.obj("Boss", 470, -210,
      State("Work2/boss_stand", tap=[sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)],
            drops={"Paper": [sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]},
            named={"fix": [state("Boss", 2), sound("bossAway"), move_to("Boss", 330, -210, 0.9), wait(0.9),
                           state("Boss", 3), layer("Boss", 3), sound("typing")]}),
      State("Work2/boss_notice"),
      State("Work2/boss_walk1", "Work2/boss_walk2", seconds=0.25),
      State("Work2/boss_back", tap=[sound("question")]), layer=5)
L.exit_door(650, 540,
            tap=[if_state("Boss", 3,
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear04")],
                          caught("Work2/Result/fail04", 1))],
            runner="Work2/worker_run", caught_x=560, layer=3)

L.texts(
    hints={
        "ja": "部長がドアの前から動かない。部長が飛んでいきそうな、ちょっとしたトラブルを起こせないかな？",
        "en": "The boss is planted right by the door. Is there a little office emergency he'd rush off to deal with?",
        "zh-Hans": "部长守在门口一动不动。能不能制造点小麻烦，让他不得不过去处理？",
        "zh-Hant": "經理守在門口動也不動。能不能製造一點小麻煩，讓他非過去處理不可？",
        "ko": "부장님이 문 앞을 딱 지키고 있어요. 부장님이 달려갈 만한 작은 사고를 일으킬 수 없을까요?",
    },
    answers={
        "ja": "左の部屋の机をタップして引き出しから紙を取り、右の部屋のコピー機にドラッグ。紙詰まりに部長がかかりきりになったら、ドアをタップ！",
        "en": "Tap the desk in the left room to get paper from the drawer and drag it onto the copier. It jams, the boss bends over it, and you tap the door.",
        "zh-Hans": "点击左边房间的桌子，从抽屉里拿到纸，拖到右边的复印机上。复印机卡纸，部长埋头修理的时候，点击门就能溜走！",
        "zh-Hant": "點一下左邊房間的桌子，從抽屜拿到紙，拖到右邊的影印機上。影印機卡紙，經理埋頭修理的時候，點門就能落跑！",
        "ko": "왼쪽 방의 책상을 터치해 서랍에서 종이를 꺼내고, 오른쪽 방의 복사기에 끌어다 놓으세요. 종이가 걸려 부장님이 매달려 있는 사이에 문을 터치!",
    })
L.write()
