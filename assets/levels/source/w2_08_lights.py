# Level 8: lights out. The colleague guards his desk drawer until he has a coffee; the drawer holds the key
# of the breaker box; in the dark the boss cannot see the door.
from levelkit import *

L = Level("w2_08_lights", 8, "Work2/bg_office", "Work2/Select/stage08")
L.player("Work2/worker_stand")
L.item("Coffee", "Work2/Item/coffee")
L.item("Key", "Work2/Item/key")

WRONG = [sound("question")]
L.obj("Colleague", -320, -210,
      State("Work2/junior_sit_type", tap=[sound("typing"), state("Colleague", 1), wait(0.8), state("Colleague", 0)],
            drops={"Coffee": [remove("Coffee"), sound("s_OK"), state("Colleague", 2), wait(0.6), sound("bossAway"),
                              move_by("Colleague", -500, 0, 1.2), wait(1.2), hide("Colleague"), show("Desk")],
                   "Key": WRONG}),
      State("Work2/junior_surprised"),
      State("Work2/junior_walk_coffee"), layer=5)
L.obj("Desk", -320, -210,
      State("Work2/desk_drawer", tap=[get("Key"), state("Desk", 1), sound("open")], drops={"Coffee": WRONG, "Key": WRONG}),
      State("Work2/desk_drawer_open", tap=WRONG, drops={"Coffee": WRONG, "Key": WRONG}), shown=False, layer=6)
L.obj("Breaker", -170, 110,
      State("Work2/breaker", tap=[sound("locker")], drops={"Key": [remove("Key"), sound("open"), state("Breaker", 1)],
                                                           "Coffee": WRONG}),
      State("Work2/breaker_open",
            tap=[sound("set"), state("Breaker", 2), fade_out(0.2), wait(0.2), show("Dark"), fade_in(0.3),
                 state("Boss", 1), sound("question")]),
      State("Work2/breaker_off", tap=WRONG), layer=3)
L.obj("CoffeeMaker", 290, -210,
      State("Work2/coffee_maker", tap=[get("Coffee"), state("CoffeeMaker", 1), sound("drop")]),
      State("Work2/coffee_maker_empty", tap=WRONG), layer=4)
L.obj("Boss", 470, -210,
      State("Work2/boss_desk_work", tap=[sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)],
            drops={"Coffee": [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)], "Key": WRONG}),
      State("Work2/boss_desk_dark", tap=[sound("question")]),
      State("Work2/boss_desk_angry"),
      State("Work2/boss_sit_desk_look_away"), layer=5)
L.exit_door(650, 540,
            tap=[if_shown("Dark",
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear08")],
                          caught("Work2/Result/fail08", 2, door_open=True))],
            runner="Work2/worker_run", layer=3)
L.obj("Dark", 0, 0, State("Work2/dark"), shown=False, layer=0)
L.start = [tappable("Dark", False)]

L.texts(
    hints={
        "ja": "部長の目が光っているうちは出られない。いっそ部屋ごと真っ暗にできたら…？ブレーカーの鍵は誰が持っている？",
        "en": "You won't get out while the boss can see. What if the whole office went dark? And who keeps the key to the breaker box?",
        "zh-Hans": "部长盯着的时候根本出不去。要是整间办公室一下子黑了呢……？配电箱的钥匙在谁那里？",
        "zh-Hant": "經理盯著的時候根本出不去。要是整間辦公室突然一片漆黑呢……？配電箱的鑰匙在誰那裡？",
        "ko": "부장님이 지켜보는 동안은 못 나가요. 사무실을 통째로 깜깜하게 만든다면…? 두꺼비집 열쇠는 누가 갖고 있을까요?",
    },
    answers={
        "ja": "右の部屋のコーヒーを左の同僚にドラッグ。同僚が席を離れたら机から鍵を取り、ブレーカーにドラッグ。ブレーカーをタップして電気を消し、暗いうちにドアをタップ！",
        "en": "Give a coffee from the right room to the colleague. Once he leaves, take the key from his desk, drag it onto the breaker box and tap the box. Lights out: tap the door!",
        "zh-Hans": "从右边房间的咖啡机拿一杯咖啡，拖给左边的同事。同事离开座位后，点击他的桌子拿到钥匙，拖到配电箱上，再点击配电箱关灯，趁着一片漆黑点击门！",
        "zh-Hant": "從右邊房間的咖啡機拿一杯咖啡，拖給左邊的同事。同事離開座位後，點他的桌子拿到鑰匙，拖到配電箱上，再點配電箱關燈，趁著一片漆黑點門！",
        "ko": "오른쪽 방의 커피를 왼쪽 동료에게 주세요. 동료가 자리를 비우면 책상에서 열쇠를 꺼내 두꺼비집에 끌어다 놓고 터치해 불을 끄세요. 깜깜할 때 문을 터치!",
    })
L.write()
