# Level 30, the finale in two parts. In the office the boss stands guard in front of the door all day, and his
# back aches for it: the junior's massage cushion on the boss's empty chair, plugged in with the cord of the
# junior's game charger, is more than he can resist, and he dozes off in it. At the harbour (w2_30b_harbour)
# the boss has caught up and searches the pier: the schoolboy draws an arrow on a placard, pinned to the pier
# board it sends the boss back to town, and the evening ferry is the way out.
from levelkit import *

# ---- the office ----
L = Level("w2_30_finale", 30, "Work2/bg_office", "Work2/Select/stage30")
L.player("Work2/worker_stand")
L.item("Cushion", "Work2/Item/cushion")
L.item("Cord", "Work2/Item/cord")

WRONG = [sound("question")]
THINGS = ("Cushion", "Cord")
GLARE = [sound("question"), shake()]
JUNIOR_LOOK = [sound("question"), state("Junior", 3), wait(0.8)]
# The junior: 0 typing, 1 charging his game, 2 his game run flat, 3 looking up.
L.obj("Junior", -310, -210,
      State("Work2/junior_sit_type", tap=[sound("s_OK"), get("Cushion"), state("Junior", 1)],
            drops={t: JUNIOR_LOOK + [state("Junior", 0)] for t in THINGS}),
      State("Work2/junior_sit_offer", tap=[sound("set"), get("Cord"), state("Junior", 2)],
            drops={t: JUNIOR_LOOK + [state("Junior", 1)] for t in THINGS}),
      State("Work2/junior_game", tap=JUNIOR_LOOK + [state("Junior", 2)],
            drops={t: JUNIOR_LOOK + [state("Junior", 2)] for t in THINGS}),
      State("Work2/junior_point"), layer=5)
L.obj("Plant", 270, -210,
      State("Work2/plant", tap=[sound("grass"), shake()], drops={t: WRONG for t in THINGS}), layer=6)
# The boss's desk while he stands guard: 0 his chair bare, 1 the cushion on it, 2 plugged in and humming.
L.obj("BossDesk", 430, -210,
      State("Work2/boss_desk_empty", tap=WRONG,
            drops={"Cushion": [remove("Cushion"), sound("clothe"), state("BossDesk", 1)], "Cord": WRONG}),
      State("Work2/boss_desk_cushion", tap=WRONG,
            drops={"Cord": [remove("Cord"), sound("set"), state("BossDesk", 2), sound("fan"), wait(0.8),
                            state("Boss", 1), wait(1.2), hide("BossDesk"), move_to("Boss", 430, -210),
                            state("Boss", 2), wait(0.8), show("Zzz")],
                   "Cushion": WRONG}),
      State("Work2/boss_desk_massage"), layer=6)
# The boss: 0 guarding the door, 1 tempted, rubbing his back, 2 asleep in the massage chair, 3 grabbing the worker.
L.obj("Boss", 565, -210,
      State("Work2/boss_stand_angry", tap=GLARE, drops={t: GLARE for t in THINGS}),
      State("Work2/boss_tired"),
      State("Work2/boss_desk_massage_sleep", tap=[sound("question")], drops={t: WRONG for t in THINGS}),
      State("Work2/boss_angry"), layer=5)
L.obj("Zzz", 500, 150, State("Work2/zzz"), shown=False, layer=3)
L.exit_door(660, 560,
            tap=[if_state("Boss", 2,
                          [*slip_out(), wait(0.6), fade_out(0.8), wait(0.9), stage("w2_30b_harbour")],
                          caught("Work2/Result/fail30", 3))],
            drops={t: WRONG for t in THINGS},
            caught_x=470)

L.texts(
    hints={
        "ja": "最後の脱出！部長は出口の前に一日中立ちっぱなしで、腰が痛そう。自分の椅子がとびきり気持ちよさそうになっていたら…？",
        "en": "The last escape! The boss has stood guard at the door all day and his back is killing him. What if his own chair suddenly looked irresistibly comfy?",
        "zh-Hans": "最后的逃脱！部长在出口前站了一整天，腰酸背痛。要是他自己的椅子突然变得舒服得不得了……？",
        "zh-Hant": "最後的逃脫！經理在出口前站了一整天，腰痠背痛。要是他自己的椅子突然變得舒服得不得了……？",
        "ko": "마지막 탈출! 부장님은 하루 종일 출구 앞에 서 있어서 허리가 아파 보여요. 자기 의자가 갑자기 엄청 편해 보인다면…?",
    },
    answers={
        "ja": "後輩を2回タップしてマッサージクッションと充電コードをもらう。クッションを部長の空いた椅子に置き、コードをつなぐ。部長が座って眠ったらドアへ！",
        "en": "Tap the junior twice for his massage cushion and his charger cord. Put the cushion on the boss's empty chair and plug it in with the cord. Once the boss sits down and nods off, tap the door.",
        "zh-Hans": "点两下后辈，拿到按摩靠垫和充电线。把靠垫放到部长空着的椅子上，再用电线插上电。部长坐下睡着后点击门！",
        "zh-Hant": "點兩下後輩，拿到按摩靠墊和充電線。把靠墊放在經理空著的椅子上，再用電線插上電。經理坐下睡著後點門！",
        "ko": "후배를 두 번 터치해 안마 쿠션과 충전 코드를 받아요. 쿠션을 부장님의 빈 의자에 올리고 코드로 전원을 연결해요. 부장님이 앉아서 잠들면 문을 터치!",
    })
L.write()

# ---- the harbour ----
H = Level("w2_30b_harbour", 30, "Work2/bg_harbour", "Work2/Select/stage30")
H.player("Work2/worker_stand")
H.item("Placard", "Work2/Item/placard")
H.item("Marker", "Work2/Item/marker")
H.item("ArrowPlacard", "Work2/Item/arrow_placard")
H.start = [hide_player(), fade_in(0.8), wait(0.8), show_player()]

STUFF = ("Placard", "Marker", "ArrowPlacard")
DRAW_ARROW = [combine("ArrowPlacard", "Placard", "Marker"), sound("paint"), state("Boy", 2)]
BOY_LOOK = [sound("question"), state("Boy", 3), wait(0.8)]
BOSS_LOOK = [sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]
H.obj("Bench", -380, -210,
      State("Work2/bench_placard", tap=[sound("paper"), get("Placard"), state("Bench", 1)], drops={t: WRONG for t in STUFF}),
      State("Work2/bench", tap=WRONG, drops={t: WRONG for t in STUFF}), layer=6)
# The schoolboy: 0 with his marker, 1 marker lent, 2 proud of his drawing, 3 puzzled.
H.obj("Boy", -205, -210,
      State("Work2/boy_ball", tap=[sound("s_OK"), get("Marker"), state("Boy", 1)],
            drops={t: BOY_LOOK + [state("Boy", 0)] for t in STUFF}),
      State("Work2/boy_ball", tap=BOY_LOOK + [state("Boy", 1)],
            drops={"Placard": [if_item("Marker", DRAW_ARROW, BOY_LOOK + [state("Boy", 1)])],
                   "Marker": [if_item("Placard", DRAW_ARROW, BOY_LOOK + [state("Boy", 1)])],
                   "ArrowPlacard": BOY_LOOK + [state("Boy", 1)]}),
      State("Work2/boy_cheer", tap=[sound("s_OK")], drops={t: WRONG for t in STUFF}),
      State("Work2/boy_ball"), layer=5)
H.obj("PierBoard", 250, -210,
      State("Work2/signpost", tap=WRONG,
            drops={"ArrowPlacard": [remove("ArrowPlacard"), sound("paper"), state("PierBoard", 1), wait(0.5),
                                    state("Boss", 1), sound("bossAwake"), wait(0.9), state("Boss", 2),
                                    move_by("Boss", -1100, 0, 2.4), wait(2.4), hide("Boss")],
                   "Placard": WRONG, "Marker": WRONG}),
      State("Work2/signpost_arrow", tap=WRONG, drops={t: WRONG for t in STUFF}), layer=3)
# The boss: 0 searching the pier, 1 seeing something, 2 hurrying back to town, 3 grabbing the worker.
H.obj("Boss", 400, -210,
      State("Work2/boss_search", tap=BOSS_LOOK, drops={t: BOSS_LOOK for t in STUFF}),
      State("Work2/boss_notice"),
      State("Work2/boss_walk_away1", "Work2/boss_walk_away2", seconds=0.25),
      State("Work2/boss_angry"), layer=5)
H.obj("Ferry", 620, -210,
      State("Work2/ferry",
            tap=[if_shown("Boss",
                          [hide_player(), show("Caught"), sound("policeStop"), state("Boss", 3), shake(), wait(1.0),
                           fail("Work2/Result/fail30b")],
                          [fix_screen(), hide_player(), show("Boarder"), move_by("Boarder", 60, 40, 0.7), wait(0.7),
                           hide("Boarder"), sound("bike"), move_by("Ferry", 700, 0, 2.0), wait(1.8),
                           clear("Work2/Result/clear30")])],
            drops={t: WRONG for t in STUFF}), layer=4)
H.obj("Boarder", 520, -220, State("Work2/worker_sneak"), shown=False, layer=3)
H.obj("Caught", 520, -220, State("Work2/worker_caught"), shown=False, layer=3)
H.texts({
    "ja": "港まで来た！…が、目を覚ました部長がもう追いついて桟橋で見張っている。部長の目を町のほうへそらす手はないかな？",
    "en": "The harbour at last! But the boss woke up, caught up, and is watching the pier. If only something sent him off in the wrong direction...",
    "zh-Hans": "终于到港口了！可是醒过来的部长已经追上来，正在码头东张西望。有没有办法把他引到别的方向去？",
    "zh-Hant": "終於到港口了！可是醒來的經理已經追上來，正在碼頭東張西望。有沒有辦法把他引到別的方向去？",
    "ko": "드디어 항구! …그런데 깨어난 부장님이 벌써 쫓아와 부두를 지키고 있어요. 부장님을 엉뚱한 방향으로 보낼 방법은 없을까요?",
}, {
    "ja": "ベンチのプラカードと、男の子のマジックを取る。プラカードを男の子にドラッグして矢印を描いてもらい、右の掲示板に貼る。部長が町へ走り去ったらフェリーをタップ！",
    "en": "Take the placard from the bench and the boy's marker. Drag the placard onto the boy to have him draw an arrow, then pin it on the pier board. Once the boss runs off to town, tap the ferry.",
    "zh-Hans": "拿走长椅上的牌子和男孩的记号笔。把牌子拖给男孩，让他画个箭头，再贴到右边告示板上。部长跑回城里后，点击渡轮！",
    "zh-Hant": "拿走長椅上的牌子和男孩的麥克筆。把牌子拖給男孩，請他畫個箭頭，再貼到右邊告示板上。經理跑回市區後，點渡輪！",
    "ko": "벤치의 피켓과 남자아이의 매직을 가져와요. 피켓을 아이에게 끌어다 놓아 화살표를 그려 달라고 한 뒤, 오른쪽 게시판에 붙여요. 부장님이 시내로 달려가면 여객선을 터치!",
})
H.write()
