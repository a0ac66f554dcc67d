# Level 26, first part: a worn-out courier waits for the boss with a parcel. The worker's jacket and chair for
# the courier's cap and polo shirt: the courier takes a seat at the worker's desk, and the worker finishes his
# round. The boss only lets a courier go once he has his parcel, and the service exit downstairs
# (w2_26b_lobby) only opens to a courier with a stamped delivery slip, stamped at the unattended front desk.
from levelkit import *

# ---- the office ----
L = Level("w2_26_courier", 26, "Work2/bg_office", "Work2/Select/stage26")
L.player("Work2/worker_stand")
L.player("Work2/worker_courier", worn_item="Uniform", change_sound="clothe")
L.item("Jacket", "Work2/Item/coat")
L.item("Uniform", "Work2/Item/courier_uniform", disposable=True)
L.item("Parcel", "Work2/Item/parcel")

WRONG = [sound("question")]
THINGS = ("Jacket", "Uniform", "Parcel")
BOSS_LOOK = [sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)]
COURIER_SIGH = [sound("question"), state("Courier", 1), wait(0.8), state("Courier", 0)]
L.obj("Chair", -420, -210,
      State("Work2/chair_coat", tap=[get("Jacket"), state("Chair", 1), sound("clothe")], drops={t: WRONG for t in THINGS}),
      State("Work2/chair", tap=WRONG, drops={t: WRONG for t in THINGS}),
      State("Work2/chair_courier", tap=[sound("s_OK")], drops={t: [sound("s_OK")] for t in THINGS}),
      layer=4, size=(85, 85))
# The courier swaps his uniform for the worker's jacket and sits down in the empty chair.
L.obj("Courier", -240, -210,
      State("Work2/courier_carry", tap=COURIER_SIGH,
            drops={"Jacket": [remove("Jacket"), sound("clothe"), hide("Courier"), state("Chair", 2), show("Parcel"),
                              get("Uniform")],
                   "Uniform": COURIER_SIGH, "Parcel": COURIER_SIGH}),
      State("Work2/courier_shrug"), layer=5)
L.obj("Parcel", -250, -210,
      State("Work2/parcel", tap=[get("Parcel"), hide("Parcel"), sound("set")], drops={t: WRONG for t in THINGS}),
      shown=False, layer=4, size=(70, 70))
L.obj("Colleague", 320, -210,
      State("Work2/colleague", tap=[sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)],
            drops={t: [sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)] for t in THINGS}),
      State("Work2/colleague_surprised"), layer=5)
# The boss: 0 working, 1 unpacking his parcel, 2 glancing up, 3 angry.
L.obj("Boss", 540, -210,
      State("Work2/boss_desk_work", tap=BOSS_LOOK,
            drops={"Parcel": [if_player(1, [remove("Parcel"), sound("paper"), state("Boss", 1)], BOSS_LOOK)],
                   "Jacket": BOSS_LOOK, "Uniform": BOSS_LOOK}),
      State("Work2/boss_desk_parcel", tap=[sound("paper")], drops={t: [sound("paper")] for t in THINGS}),
      State("Work2/boss_sit_desk_look_away"),
      State("Work2/boss_desk_angry"), layer=5)
CAUGHT = [state("ExitDoor", 1), sound("bossAwake"), state("Boss", 3), shake(), wait(1.0)]
L.exit_door(660, 560,
            tap=[if_player(1,
                           [if_state("Boss", 1,
                                     [fix_screen(), hide_player(), state("ExitDoor", 1), sound("doorOpen"),
                                      show("Runner"), move_by("Runner", 100, 0, 0.8), wait(0.6), fade_out(0.8),
                                      wait(0.9), stage("w2_26b_lobby")],
                                     [hide_player(), show("CaughtCourier")] + CAUGHT + [fail("Work2/Result/fail26b")])],
                           [hide_player(), show("Caught")] + CAUGHT + [fail("Work2/Result/fail26")])],
            drops={t: WRONG for t in THINGS},
            runner="Work2/worker_courier")
L.obj("CaughtCourier", 560, -220, State("Work2/worker_courier_caught"), shown=False, layer=1)

L.texts(
    hints={
        "ja": "配達員さんはくたくたで座りたそう。自分の上着と席を貸したら、何かと交換してくれるかも？",
        "en": "The courier is worn out and dying to sit down. What if you lent him your jacket and your chair, in exchange for something?",
        "zh-Hans": "快递员累坏了，很想坐下歇会儿。把你的外套和座位借给他，说不定能换来什么？",
        "zh-Hant": "送貨員累壞了，很想坐下休息。把你的外套和座位借給他，說不定能換到什麼？",
        "ko": "택배 기사님은 지쳐서 앉고 싶어 해요. 내 재킷과 자리를 빌려주면 뭔가와 바꿔 줄지도?",
    },
    answers={
        "ja": "左のいすをタップして上着を取り、配達員にドラッグ。もらった制服を自分にドラッグして着て、配達員が置いた荷物をタップして拾い、部長にドラッグ。部長が開けている間にドアをタップ！",
        "en": "Tap the chair on the left for your jacket and drag it onto the courier: he swaps it for his uniform and sits down. Drag the uniform onto yourself, tap the parcel he put down and drag it onto the boss. While he unpacks it, tap the door.",
        "zh-Hans": "点击左边的椅子拿到外套，拖给快递员。把换来的制服拖到自己身上穿好，点击快递员放下的包裹捡起来，拖给部长。趁他拆包裹时点击门！",
        "zh-Hant": "點一下左邊的椅子拿到外套，拖給送貨員。把換來的制服拖到自己身上穿好，點一下送貨員放下的包裹撿起來，拖給經理。趁他拆包裹時點門！",
        "ko": "왼쪽 의자를 터치해 재킷을 얻고 기사님에게 끌어다 놓으세요. 받은 유니폼을 주인공에게 입히고, 기사님이 내려놓은 택배를 터치해 주운 다음 부장님에게 끌어다 놓으세요. 상자를 뜯는 사이 문을 터치!",
    })
L.write()

# ---- the lobby downstairs ----
B = Level("w2_26b_lobby", 26, "Work2/bg_corridor", "Work2/Select/stage26")
B.player("Work2/worker_courier")
B.item("Slip", "Work2/Item/slip")
B.item("Stamp", "Work2/Item/stamp")
B.item("StampedSlip", "Work2/Item/slip_stamped")
B.start = [hide_player(), fade_in(0.8), wait(0.6), show_player()]

PAPERS = ("Slip", "Stamp", "StampedSlip")
# The lift answers a call, but the boss inside only sees a courier.
LIFT = [sound("set"), state("Lift", 1), show("LiftBoss"), wait(0.5), sound("question"), wait(0.7), hide("LiftBoss"),
        state("Lift", 0)]
B.obj("Lift", -340, -210, State("Work2/elevator_shut", tap=LIFT, drops={t: LIFT for t in PAPERS}),
      State("Work2/elevator_open"), layer=7)
B.obj("LiftBoss", -340, -215, State("Work2/boss_stand"), shown=False, layer=6, size=(85, 85))
B.obj("Trolley", -205, -210,
      State("Work2/hand_truck", tap=[get("Slip"), state("Trolley", 1), sound("paper")], drops={t: WRONG for t in PAPERS}),
      State("Work2/hand_truck_empty", tap=[sound("set")], drops={t: WRONG for t in PAPERS}), layer=5)
STAMP_SLIP = [combine("StampedSlip", "Slip", "Stamp"), sound("set")]
B.obj("FrontDesk", 345, -210,
      State("Work2/front_desk", tap=[get("Stamp"), state("FrontDesk", 1), sound("set")],
            drops={"Slip": [sound("paper")], "Stamp": WRONG, "StampedSlip": WRONG}),
      State("Work2/front_desk_empty", tap=[sound("set")],
            drops={"Slip": [if_item("Stamp", STAMP_SLIP, [sound("paper")])],
                   "Stamp": [if_item("Slip", STAMP_SLIP, [sound("set")])], "StampedSlip": WRONG}), layer=4, size=(75, 75))
GUARD_NO = [sound("policeStop"), state("Guard", 1), wait(0.8), state("Guard", 0)]
B.obj("Guard", 500, -210,
      State("Work2/guard_stand", tap=GUARD_NO,
            drops={"StampedSlip": [remove("StampedSlip"), sound("s_OK"), state("Guard", 2)], "Slip": GUARD_NO,
                   "Stamp": GUARD_NO}),
      State("Work2/guard_stop"),
      State("Work2/police_salute", tap=[sound("s_OK")], drops={t: [sound("s_OK")] for t in PAPERS}), layer=5)
B.obj("ServiceDoor", 648, -210,
      State("Work2/staff_door",
            tap=[if_state("Guard", 2,
                          [fix_screen(), hide_player(), state("ServiceDoor", 1), sound("doorOpen"), show("Walker"),
                           move_by("Walker", 60, 0, 0.8), wait(0.6), hide("Walker"), state("ServiceDoor", 0), wait(0.6),
                           clear("Work2/Result/clear26")],
                          [hide_player(), show("Stopped"), sound("policeStop"), state("Guard", 1), shake(), wait(1.0),
                           fail("Work2/Result/fail26c")])],
            drops={t: WRONG for t in PAPERS}),
      State("Work2/staff_door_open"), layer=4)
B.obj("Walker", 590, -220, State("Work2/worker_courier"), shown=False, layer=4)
B.obj("Stopped", 590, -220, State("Work2/worker_courier_caught"), shown=False, layer=4)

B.texts(
    hints={
        "ja": "通用口の警備員は、受け取り印のある伝票がないと通してくれない。受付は留守だけど、机の上には…？",
        "en": "The guard only lets couriers out with a stamped delivery slip. The front desk is empty... but what's lying on it?",
        "zh-Hans": "后门保安只放行拿着盖章签收单的快递员。前台没人，可桌上放着什么呢？",
        "zh-Hant": "後門警衛只放行拿著蓋章簽收單的送貨員。櫃檯沒人，可是桌上放著什麼呢？",
        "ko": "경비원은 도장 찍힌 전표가 있는 택배 기사만 내보내요. 안내 데스크는 비었는데, 책상 위엔 뭐가 있죠?",
    },
    answers={
        "ja": "台車の伝票と受付のハンコを取り、どちらかを受付にドラッグして押印。伝票を警備員に見せたら通用口をタップ！",
        "en": "Take the slip off the hand truck and the stamp off the desk. Stamp the slip at the desk, show the guard, then tap the door.",
        "zh-Hans": "拿推车上的签收单和前台的印章，把其中一样拖到前台盖章，再拖给保安，然后点击后门！",
        "zh-Hant": "拿推車上的簽收單和櫃檯的印章，把其中一樣拖到櫃檯蓋章，再拖給警衛，然後點後門！",
        "ko": "손수레의 전표와 데스크의 도장을 챙겨, 하나를 데스크에 끌어다 놓아 도장을 찍어요. 경비원에게 보여 주고 문을 터치!",
    })
B.write()
