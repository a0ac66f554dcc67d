# Level 2: a visitor's coat and hat on the rack. Teaches dropping an item on the worker himself.
from levelkit import *

L = Level("w2_02_coat", 2, "Work2/bg_office", "Work2/Select/stage02", player_at=(0, -140))
L.player("Work2/worker_stand")
L.player("Work2/worker_coat", worn_item="Coat", change_sound="clothe")
L.item("Coat", "Work2/Item/coat", disposable=True)

FAIL = "Work2/Result/fail02"
L.obj("CoatRack", -560, -210,
      State("Work2/coat_rack_full", tap=[get("Coat"), state("CoatRack", 1), sound("clothe")]),
      State("Work2/coat_rack_empty", tap=[sound("question")]))
L.obj("Colleague", -190, -210,
      State("Work2/colleague", tap=[sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)]),
      State("Work2/colleague_surprised"), layer=6)
L.obj("Boss", 600, -210,
      State("Work2/boss_stand", tap=[sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)]),
      State("Work2/boss_angry"),
      State("Work2/boss_look_away"), layer=6)
L.obj("ExitDoor", 170, -210,
      State("Work2/exit_door",
            tap=[if_player(1,
                           [hide_player(), state("ExitDoor", 1), sound("doorOpen"), show("Visitor"),
                            move_by("Visitor", -90, 0, 1.0), wait(0.6), state("Boss", 2), wait(0.8),
                            clear("Work2/Result/clear02")],
                           [hide_player(), state("ExitDoor", 1), show("Caught"), sound("bossAwake"), state("Boss", 1),
                            shake(), wait(1.0), fail(FAIL)])]),
      State("Work2/exit_door_open"), layer=7)
L.obj("Visitor", 250, -220, State("Work2/worker_coat"), shown=False, layer=4)
L.obj("Caught", 250, -220, State("Work2/worker_caught"), shown=False, layer=4)

L.texts(
    hints={
        "ja": "このまま出ていけば部長に一発でバレる。誰か別人になりすませないかな？",
        "en": "Walk out looking like yourself and the boss will spot you in a second. Could you pass for somebody else?",
        "zh-Hans": "就这么走出去，部长一眼就能认出你。能不能假扮成别人呢？",
        "zh-Hant": "就這樣走出去，經理一眼就認得出你。能不能假扮成別人呢？",
        "ko": "이대로 나가면 부장님께 바로 들켜요. 다른 사람인 척할 수는 없을까요?",
    },
    answers={
        "ja": "左の部屋のコート掛けをタップしてコートと帽子を手に入れ、自分にドラッグして着る。お客さんのふりをして右のドアをタップ！",
        "en": "Tap the coat rack in the left room for the coat and hat, then drag them onto yourself to put them on. Now tap the door on the right and stroll out like a visitor.",
        "zh-Hans": "点击左边房间的衣帽架拿到大衣和帽子，拖到自己身上穿好。装成访客的样子，点击右边的门就能出去！",
        "zh-Hant": "點一下左邊房間的衣帽架拿到大衣和帽子，拖到自己身上穿好。裝成訪客的樣子，點右邊的門就能出去！",
        "ko": "왼쪽 방의 옷걸이를 터치해 코트와 모자를 얻고, 주인공에게 끌어다 놓아 입히세요. 손님인 척 오른쪽 문을 터치하면 탈출 성공!",
    })
L.write()
