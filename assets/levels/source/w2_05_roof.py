# Level 5, first part: the boss watches the exit, so the way out is up: a key in the plant pot opens the
# door to the roof stairs, and the chain goes on in w2_05b_roof.
from levelkit import *

L = Level("w2_05_roof", 5, "Work2/bg_office", "Work2/Select/stage05")
L.player("Work2/worker_stand")
L.item("Key", "Work2/Item/key")

WRONG = [sound("question")]
L.obj("Plant", -380, -210,
      State("Work2/plant", tap=[sound("dig"), get("Key"), state("Plant", 1)], drops={"Key": WRONG}),
      State("Work2/plant", tap=[sound("grass")], drops={"Key": WRONG}), layer=6)
L.obj("RoofDoor", -170, -210,
      State("Work2/roof_door",
            tap=[sound("locker"), shake()],
            drops={"Key": [remove("Key"), sound("open"), state("RoofDoor", 1)]}),
      State("Work2/roof_door_open",
            tap=[fix_screen(), hide_player(), show("Climber"), move_by("Climber", 0, 40, 0.8), sound("doorOpen"),
                 wait(0.6), fade_out(0.8), wait(0.9), stage("w2_05b_roof")]), layer=7)
L.obj("Climber", -180, -230, State("Work2/worker_back_walk1"), shown=False, layer=3)
L.obj("Boss", 420, -210,
      State("Work2/boss_desk_work", tap=[sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)],
            drops={"Key": [sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]}),
      State("Work2/boss_sit_desk_look_away"),
      State("Work2/boss_desk_angry"), layer=5)
L.obj("ExitDoor", 650, -210,
      State("Work2/exit_door",
            tap=[hide_player(), show("Caught"), state("ExitDoor", 1), sound("bossAwake"), state("Boss", 2), shake(),
                 wait(1.0), fail("Work2/Result/fail05")]),
      State("Work2/exit_door_open"), layer=3)
L.obj("Caught", 540, -220, State("Work2/worker_caught"), shown=False, layer=2)

HINTS = {
    "ja": "出口は部長に見張られている。ほかに外へ通じる道はないかな？まずは身の回りを探してみよう。",
    "en": "The boss has the exit covered. Is there another way out of here? Start by searching your own side of the office.",
    "zh-Hans": "出口被部长盯得死死的。还有别的路能出去吗？先在自己这边找找看吧。",
    "zh-Hant": "出口被經理盯得緊緊的。還有別條路可以出去嗎？先在自己這邊找找看吧。",
    "ko": "출구는 부장님이 지키고 있어요. 밖으로 나갈 다른 길은 없을까요? 먼저 내 자리 쪽을 뒤져 보세요.",
}
ANSWERS = {
    "ja": "左の部屋の観葉植物をタップすると、鉢の中から鍵が出てくる。鍵を屋上へのドアにドラッグして開け、ドアをタップして階段を上ろう！",
    "en": "Tap the plant in the left room: a key turns up in the pot. Drag it onto the roof door to unlock it, then tap the door and climb the stairs.",
    "zh-Hans": "点击左边房间的盆栽，花盆里藏着一把钥匙。把钥匙拖到通往天台的门上打开，再点击门爬上楼梯！",
    "zh-Hant": "點一下左邊房間的盆栽，花盆裡藏著一把鑰匙。把鑰匙拖到通往頂樓的門上打開，再點門爬上樓梯！",
    "ko": "왼쪽 방의 화분을 터치하면 화분 속에서 열쇠가 나와요. 열쇠를 옥상 문에 끌어다 놓아 열고, 문을 터치해 계단을 올라가세요!",
}
L.texts(HINTS, ANSWERS)
L.write()

# ---- the roof ----
# The worker stands clear of the scroll arrow at the right edge.
R = Level("w2_05b_roof", 5, "Work2/bg_roof", "Work2/Select/stage05", player_at=(170, -140))
R.player("Work2/worker_stand")
R.player("Work2/worker_balloons", change_sound="balloon")
R.item("Balloons", "Work2/Item/balloons")
R.start = [hide_player(), fade_in(0.8), wait(0.8), show_player()]
WRONG = [sound("question")]
R.obj("BalloonCart", -380, -250,
      State("Work2/balloon_stand", tap=[get("Balloons"), state("BalloonCart", 1), sound("balloon")],
            drops={"Balloons": WRONG}),
      State("Work2/balloon_stand_empty", tap=WRONG, drops={"Balloons": WRONG}), layer=5)
R.obj("StairDoor", -575, -10,
      State(tap=[show("BossRoof"), sound("bossAwake"), shake(), wait(1.0), fail("Work2/Result/fail05b")]),
      size=(170, 240), layer=6)
R.obj("BossRoof", -420, -230, State("Work2/boss_angry"), shown=False, layer=3)
R.obj("Railing", 280, -120,
      State(tap=[sound("question"), shake()],
            drops={"Balloons": [remove("Balloons"), player_state(1), wait(1.0), hide_player(), show("Floater"),
                                sound("fly"), move_by("Floater", 0, 700, 2.5), rotate("Floater", 12, 2.5), wait(2.0),
                                clear("Work2/Result/clear05")]}),
      size=(320, 200), layer=6)
R.obj("Floater", 530, 90, State("Work2/worker_float"), shown=False, layer=3)
R.texts({
    "ja": "屋上に出られた！でも階段へ戻れば部長が待っている。空へ逃げる方法は？",
    "en": "You made it to the roof! Go back down the stairs and the boss will be waiting. Any way out through the sky?",
    "zh-Hans": "上了天台！可是下楼就会撞上部长。能不能从天上溜走？",
    "zh-Hant": "上了頂樓！可是回到樓梯就會撞見經理。能不能從天上溜走？",
    "ko": "옥상에 나왔어요! 계단으로 돌아가면 부장님이 기다리고 있어요. 하늘로 도망칠 방법은?",
}, {
    "ja": "風船屋台をタップして風船を手に入れ、右の手すりにドラッグ。ふわりと空へ！階段のドアには戻らないこと。",
    "en": "Tap the balloon cart for a bunch of balloons and drag them onto the railing on the right. You float off into the sky. Don't go back through the stair door!",
    "zh-Hans": "点击气球摊拿到一把气球，拖到右边的栏杆上。你就能飘上天空！千万别回楼梯门。",
    "zh-Hant": "點一下氣球攤拿到一把氣球，拖到右邊的欄杆上。你就能飄上天空！千萬別回到樓梯門。",
    "ko": "풍선 가판대를 터치해 풍선을 얻고 오른쪽 난간에 끌어다 놓으세요. 하늘로 둥실! 계단 문으로는 돌아가지 마세요.",
})
R.write()
