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
L.obj("Colleague", 300, -210,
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
L.obj("ExitDoor", 660, -210,
      State("Work2/exit_door",
            tap=[if_player(1,
                           [if_state("Boss", 1,
                                     [fix_screen(), hide_player(), state("ExitDoor", 1), sound("doorOpen"),
                                      show("Runner"), move_by("Runner", 100, 0, 0.8), wait(0.6), fade_out(0.8),
                                      wait(0.9), stage("w2_26b_lobby")],
                                     [hide_player(), show("CaughtCourier")] + CAUGHT + [fail("Work2/Result/fail26b")])],
                           [hide_player(), show("Caught")] + CAUGHT + [fail("Work2/Result/fail26")])],
            drops={t: WRONG for t in THINGS}),
      State("Work2/exit_door_open"), layer=2)
L.obj("Runner", 560, -220, State("Work2/worker_courier"), shown=False, layer=1)
L.obj("Caught", 560, -220, State("Work2/worker_caught"), shown=False, layer=1)
L.obj("CaughtCourier", 560, -220, State("Work2/worker_courier_caught"), shown=False, layer=1)

L.texts(
    hints={
        "ja": "配達員さんは部長のハンコ待ちでへとへと。「ちょっと座りたい…」だって。乙田の上着といすで、配達員さんと入れ替われないかな？",
        "en": "The courier is dead on his feet waiting for the boss to sign, and he'd kill for a sit-down. What if Otis swapped places with him, jacket, chair and all?",
        "zh-Hans": "快递员等部长签收，已经累坏了，直说“好想坐一会儿……”。用小欧的外套和椅子，能不能跟他互换身份？",
        "zh-Hant": "送貨員等經理簽收，已經累壞了，一直說「好想坐一下……」。用阿歐的外套和椅子，能不能跟他交換身分？",
        "ko": "택배 기사님은 부장님 도장을 기다리다 녹초가 됐어요. \"좀 앉고 싶다…\"래요. 오 대리의 재킷과 의자로 기사님과 자리를 바꿔 볼까요?",
    },
    answers={
        "ja": "左のいすの上着を取り、配達員にドラッグ。もらった制服を乙田に着せ、床の荷物を取って右の部長にドラッグ。部長が荷物に夢中になったらドアをタップ！",
        "en": "Take the jacket off the chair on the left and drag it onto the courier. Put his uniform on Otis, pick up the parcel and drag it onto the boss. While he unpacks it, tap the door.",
        "zh-Hans": "拿走左边椅子上的外套，拖给快递员。把换来的制服给小欧穿上，捡起地上的包裹拖给右边的部长。趁他忙着拆包裹，点击门！",
        "zh-Hant": "拿走左邊椅子上的外套，拖給送貨員。把換來的制服給阿歐穿上，撿起地上的包裹拖給右邊的經理。趁他忙著拆包裹，點門！",
        "ko": "왼쪽 의자의 재킷을 택배 기사님에게 주세요. 받은 유니폼을 오 대리에게 입히고, 바닥의 택배를 오른쪽 부장님에게 주세요. 부장님이 상자를 뜯는 사이 문을 터치!",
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
B.obj("Trolley", -190, -210,
      State("Work2/hand_truck", tap=[get("Slip"), state("Trolley", 1), sound("paper")], drops={t: WRONG for t in PAPERS}),
      State("Work2/hand_truck_empty", tap=[sound("set")], drops={t: WRONG for t in PAPERS}), layer=5)
STAMP_SLIP = [combine("StampedSlip", "Slip", "Stamp"), sound("set")]
B.obj("FrontDesk", 290, -210,
      State("Work2/front_desk", tap=[get("Stamp"), state("FrontDesk", 1), sound("set")],
            drops={"Slip": [sound("paper")], "Stamp": WRONG, "StampedSlip": WRONG}),
      State("Work2/front_desk_empty", tap=[sound("set")],
            drops={"Slip": [if_item("Stamp", STAMP_SLIP, [sound("paper")])],
                   "Stamp": [if_item("Slip", STAMP_SLIP, [sound("set")])], "StampedSlip": WRONG}), layer=4)
GUARD_NO = [sound("policeStop"), state("Guard", 1), wait(0.8), state("Guard", 0)]
B.obj("Guard", 470, -210,
      State("Work2/guard_stand", tap=GUARD_NO,
            drops={"StampedSlip": [remove("StampedSlip"), sound("s_OK"), state("Guard", 2)], "Slip": GUARD_NO,
                   "Stamp": GUARD_NO}),
      State("Work2/guard_stop"),
      State("Work2/police_salute", tap=[sound("s_OK")], drops={t: [sound("s_OK")] for t in PAPERS}), layer=5)
B.obj("ServiceDoor", 640, -210,
      State("Work2/staff_door",
            tap=[if_state("Guard", 2,
                          [fix_screen(), hide_player(), state("ServiceDoor", 1), sound("doorOpen"), show("Walker"),
                           move_by("Walker", 60, 0, 0.8), wait(0.6), hide("Walker"), state("ServiceDoor", 0), wait(0.6),
                           clear("Work2/Result/clear26")],
                          [hide_player(), show("Stopped"), sound("policeStop"), state("Guard", 1), shake(), wait(1.0),
                           fail("Work2/Result/fail26c")])],
            drops={t: WRONG for t in PAPERS}),
      State("Work2/staff_door_open"), layer=4)
B.obj("Walker", 570, -220, State("Work2/worker_courier"), shown=False, layer=4)
B.obj("Stopped", 560, -220, State("Work2/worker_courier_caught"), shown=False, layer=4)

B.texts(
    hints={
        "ja": "通用口の警備員は「受け取り印のある伝票」を見せた配達員しか通さない。受付は留守みたいだけど、机の上に何がある？",
        "en": "The guard at the service exit only lets a courier out with a stamped delivery slip. The front desk is unattended... so what's lying on it?",
        "zh-Hans": "后门的保安只放行拿着盖了章的签收单的快递员。前台好像没人，桌上放着什么呢？",
        "zh-Hant": "後門的警衛只讓拿著蓋了章的簽收單的送貨員通過。櫃檯好像沒人，桌上放著什麼呢？",
        "ko": "통용문 경비원은 도장 찍힌 배송 전표를 보여 주는 택배 기사만 내보내요. 안내 데스크는 비어 있는데, 책상 위에 뭐가 있죠?",
    },
    answers={
        "ja": "左の台車から伝票を取り、右の受付でハンコを取る。どちらかを受付にドラッグして伝票にハンコを押し、警備員にドラッグ。敬礼されたら通用口をタップ！",
        "en": "Take the slip from the hand truck on the left and the stamp from the front desk on the right. Drag either onto the desk to stamp the slip, then drag it onto the guard. Once he salutes, tap the service door.",
        "zh-Hans": "从左边的推车拿签收单，在右边前台拿印章。把其中一样拖到前台上给单子盖章，再拖给保安。他敬礼后，点击后门！",
        "zh-Hant": "從左邊的推車拿簽收單，在右邊櫃檯拿印章。把其中一樣拖到櫃檯上替單子蓋章，再拖給警衛。他敬禮後，點後門！",
        "ko": "왼쪽 손수레에서 전표를, 오른쪽 안내 데스크에서 도장을 챙겨요. 둘 중 하나를 데스크에 끌어다 놓아 전표에 도장을 찍고 경비원에게 주세요. 경례하면 통용문을 터치!",
    })
B.write()
