# Level 14: the boss dozes at his desk, but he sleeps lightly: squeaky shoes or a creaking door wake him.
# Slippers from the drawer, oil from behind the plant, and only then the door.
from levelkit import *

L = Level("w2_14_tiptoe", 14, "Work2/bg_office", "Work2/Select/stage14")
L.player("Work2/worker_stand")
L.player("Work2/worker_slippers", worn_item="Slippers", change_sound="clothe")
L.item("Slippers", "Work2/Item/slippers", disposable=True)
L.item("Oil", "Work2/Item/oil")

WRONG = [sound("question")]
MUMBLE = [sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]
L.obj("Plant", -420, -210,
      State("Work2/plant", tap=[sound("grass"), get("Oil"), state("Plant", 1)], drops={"Oil": WRONG}),
      State("Work2/plant", tap=[sound("grass")], drops={"Oil": WRONG}), layer=4)
L.obj("Desk", -270, -210,
      State("Work2/desk_drawer", tap=[get("Slippers"), state("Desk", 1), sound("open")], drops={"Oil": WRONG}),
      State("Work2/desk_drawer_open", tap=WRONG, drops={"Oil": WRONG}), layer=5)
L.obj("Boss", 420, -210,
      State("Work2/boss_desk_sleep1", "Work2/boss_desk_sleep2", seconds=0.6, tap=MUMBLE, drops={"Oil": MUMBLE}),
      State("Work2/boss_desk_dark"),
      State("Work2/boss_desk_angry"), layer=5)
L.obj("Zzz", 490, 150, State("Work2/zzz"), layer=4)
CAUGHT = [hide("Zzz"), sound("bossAwake"), state("Boss", 2), shake(), wait(1.0)]
L.obj("ExitDoor", 650, -210,
      State("Work2/exit_door",
            tap=[if_player(1,
                           [sound("doorOpen"), sound("bossAwake"), state("ExitDoor", 1), hide_player(), show("Caught"),
                            *CAUGHT, fail("Work2/Result/fail14b")],
                           [sound("kabu"), hide_player(), show("Caught"), *CAUGHT, fail("Work2/Result/fail14")])],
            drops={"Oil": [remove("Oil"), sound("drop"), state("ExitDoor", 1)]}),
      State("Work2/exit_door",
            tap=[if_player(1,
                           [fix_screen(), hide_player(), state("ExitDoor", 2), show("Tiptoer"),
                            move_by("Tiptoer", 100, 0, 1.2), wait(1.4), clear("Work2/Result/clear14")],
                           [sound("kabu"), hide_player(), show("Caught"), *CAUGHT, fail("Work2/Result/fail14")])],
            drops={"Oil": WRONG}),
      State("Work2/exit_door_open"), layer=3)
L.obj("Tiptoer", 540, -220, State("Work2/worker_slippers"), shown=False, layer=2)
L.obj("Caught", 540, -220, State("Work2/worker_caught"), shown=False, layer=2)

L.texts(
    hints={
        "ja": "部長はうたた寝中。でも眠りは浅い。靴のキュッキュッという音も、ドアのギギーッという音も命取り。",
        "en": "The boss has nodded off, but he's a light sleeper. Squeaky shoes or a creaky door, and he's wide awake.",
        "zh-Hans": "部长在打盹，可是睡得很浅。皮鞋吱吱响、门嘎吱叫，都会把他吵醒。",
        "zh-Hant": "經理在打盹，可是睡得很淺。鞋子吱吱響、門嘎吱叫，都會把他吵醒。",
        "ko": "부장님이 졸고 있어요. 하지만 잠귀가 밝아요. 구두 삑삑 소리도, 문 끼익 소리도 치명적이에요.",
    },
    answers={
        "ja": "机の引き出しのスリッパを自分にドラッグしてはき替え、観葉植物の裏の油さしをドアにドラッグ。これで足音もドアの音も出ない。静かにドアをタップ！",
        "en": "Drag the slippers from the desk drawer onto yourself to swap your shoes, and drag the oil can from behind the plant onto the door. No squeak, no creak: now tap the door.",
        "zh-Hans": "把桌子抽屉里的拖鞋拖到自己身上换上，再把盆栽后面的油壶拖到门上。脚步声和门声都没了，悄悄点击门吧！",
        "zh-Hant": "把桌子抽屜裡的拖鞋拖到自己身上換上，再把盆栽後面的油壺拖到門上。腳步聲和門聲都沒了，悄悄點門吧！",
        "ko": "책상 서랍의 슬리퍼를 주인공에게 끌어다 놓아 갈아 신기고, 화분 뒤의 기름통을 문에 끌어다 놓으세요. 발소리도 문소리도 안 나니 살며시 문을 터치!",
    })
L.write()
