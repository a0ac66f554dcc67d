# Level 20: the boss keeps glancing at the worker's chair. A decoy holds his eye instead: the jacket from the
# coat stand over the chair back and a balloon with the worker's face drawn on in marker on top. Only with both
# in place does the empty chair stop giving the worker away at the door.
from levelkit import *

L = Level("w2_20_decoy", 20, "Work2/bg_office", "Work2/Select/stage20")
L.player("Work2/worker_stand")
L.item("Balloon", "Work2/Item/balloon")
L.item("Marker", "Work2/Item/marker")
L.item("FaceBalloon", "Work2/Item/face_balloon")
L.item("Coat", "Work2/Item/coat")

WRONG = [sound("question")]
THINGS = ("Balloon", "Marker", "FaceBalloon", "Coat")
DRAW_FACE = [combine("FaceBalloon", "Balloon", "Marker"), sound("paint")]
BOSS_LOOK = [sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]
L.obj("Junior", -310, -210,
      State("Work2/junior_sit_type", tap=[sound("s_OK"), get("Balloon"), state("Junior", 1)],
            drops={t: WRONG for t in THINGS}),
      State("Work2/junior_sit_offer", tap=[sound("s_OK"), get("Marker"), state("Junior", 2)],
            drops={t: WRONG for t in THINGS}),
      State("Work2/junior_sit_type", tap=[sound("typing"), state("Junior", 3), wait(0.8), state("Junior", 2)],
            drops={**{t: WRONG for t in THINGS},
                   "Balloon": [if_item("Marker", DRAW_FACE, WRONG)], "Marker": [if_item("Balloon", DRAW_FACE, WRONG)]}),
      State("Work2/junior_surprised"), layer=5)
L.obj("CoatRack", 250, -210,
      State("Work2/coat_rack_full", tap=[get("Coat"), state("CoatRack", 1), sound("clothe")],
            drops={t: WRONG for t in THINGS}),
      State("Work2/coat_rack_empty", tap=WRONG, drops={t: WRONG for t in THINGS}), layer=6)
# The chair: 0 empty, 1 jacket only, 2 face only, 3 the whole decoy.
PUT_COAT = [remove("Coat"), sound("clothe")]
PUT_HEAD = [remove("FaceBalloon"), sound("balloon")]
L.obj("Chair", 370, -210,
      State("Work2/chair", tap=WRONG,
            drops={"Coat": PUT_COAT + [state("Chair", 1)], "FaceBalloon": PUT_HEAD + [state("Chair", 2)],
                   "Balloon": [sound("balloon")], "Marker": WRONG}),
      State("Work2/chair_coat", tap=WRONG,
            drops={"FaceBalloon": PUT_HEAD + [state("Chair", 3)], "Balloon": [sound("balloon")], "Marker": WRONG,
                   "Coat": WRONG}),
      State("Work2/chair_head", tap=WRONG,
            drops={"Coat": PUT_COAT + [state("Chair", 3)], "Balloon": WRONG, "Marker": WRONG, "FaceBalloon": WRONG}),
      State("Work2/chair_decoy", tap=[sound("balloon")], drops={t: WRONG for t in THINGS}), layer=4, size=(85, 85))
L.obj("Boss", 565, -210,
      State("Work2/boss_desk_work", tap=BOSS_LOOK, drops={t: BOSS_LOOK for t in THINGS}),
      State("Work2/boss_sit_desk_look_away"),
      State("Work2/boss_desk_angry"), layer=5)
L.exit_door(660, 560,
            tap=[if_state("Chair", 3,
                          [*slip_out(), state("Boss", 1), wait(1.0), clear("Work2/Result/clear20")],
                          [hide_player(), show("Caught"), state("ExitDoor", 1), state("Boss", 1), wait(0.5),
                           sound("bossAwake"), state("Boss", 2), shake(), wait(1.0), fail("Work2/Result/fail20")])],
            drops={t: WRONG for t in THINGS})

L.texts(
    hints={
        "ja": "部長はときどきこちらの席をチラッと見る。席が空っぽだったらすぐバレる！遠目には「ちゃんと仕事している」ように見える身代わりを作ろう。",
        "en": "Every so often the boss glances over at your chair. An empty seat gives the game away! Build a stand-in that looks, from across the room, like you hard at work.",
        "zh-Hans": "部长时不时会瞄一眼你的座位。座位空着的话马上露馅！做一个从远处看像是“你正在工作”的替身吧。",
        "zh-Hant": "經理不時會瞄一眼你的座位。座位空著的話馬上就穿幫！做一個遠看像是「你正在工作」的替身吧。",
        "ko": "부장님은 가끔 내 자리를 힐끔 봐요. 자리가 비어 있으면 바로 들통! 멀리서 보면 '내가 일하는 중'처럼 보이는 대역을 만들어요.",
    },
    answers={
        "ja": "左の後輩を2回タップして風船とマジックをもらい、どちらかを後輩にドラッグして風船に顔を描く。右のコート掛けで上着を取り、上着と顔風船を自分の椅子にドラッグ。身代わりができたらドアをタップ！",
        "en": "Tap the junior on the left twice for a balloon and a marker, then drag either onto him to draw a face on the balloon. Take the jacket from the coat stand on the right, drag the jacket and the face balloon onto your chair, then tap the door.",
        "zh-Hans": "点两下左边的后辈，拿到气球和记号笔，把其中一样拖到后辈身上，在气球上画张脸。从右边的衣架拿走外套，把外套和画脸气球都拖到你的椅子上。替身做好后点击门！",
        "zh-Hant": "點兩下左邊的後輩，拿到氣球和麥克筆，把其中一樣拖到後輩身上，在氣球上畫張臉。從右邊的衣架拿外套，把外套和畫臉氣球都拖到你的椅子上。替身做好後點門！",
        "ko": "왼쪽 후배를 두 번 터치해 풍선과 매직을 받고, 둘 중 하나를 후배에게 끌어다 놓아 풍선에 얼굴을 그려요. 오른쪽 옷걸이에서 재킷을 가져와 재킷과 얼굴 풍선을 내 의자에 끌어다 놓고, 대역이 완성되면 문을 터치!",
    })
L.write()
