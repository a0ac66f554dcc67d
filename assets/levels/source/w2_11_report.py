# Level 11, first part: a copy stapled at the worker's desk makes a report that buries the boss in reading; the door leads to the corridor
# (w2_11b_corridor), where a guard watches the stairs and only the cleaning crew gets by.
from levelkit import *

L = Level("w2_11_report", 11, "Work2/bg_office", "Work2/Select/stage11")
L.player("Work2/worker_stand")
L.item("Paper", "Work2/Item/paper")
L.item("Report", "Work2/Item/report")

WRONG = [sound("question")]
# The stapler stands on the desk: a copy dropped there comes back as a report.
L.obj("Desk", -330, -210,
      State("Work2/desk_stapler", tap=WRONG,
            drops={"Paper": [combine("Report", "Paper"), sound("set")], "Report": WRONG}), layer=6)
L.obj("Colleague", -190, -210,
      State("Work2/colleague", tap=[sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)],
            drops={"Paper": WRONG, "Report": WRONG}),
      State("Work2/colleague_surprised"), layer=5)
L.obj("Copier", 300, -210,
      State("Work2/copier", tap=[sound("typing"), wait(0.6), get("Paper"), state("Copier", 1)],
            drops={"Paper": WRONG, "Report": WRONG}),
      State("Work2/copier", tap=WRONG, drops={"Paper": WRONG, "Report": WRONG}), layer=4)
L.obj("Boss", 480, -210,
      State("Work2/boss_desk_work", tap=[sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)],
            drops={"Paper": [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)],
                   "Report": [remove("Report"), sound("paper"), state("Boss", 1)]}),
      State("Work2/boss_sit_desk_read", tap=[sound("paper")]),
      State("Work2/boss_desk_angry"),
      State("Work2/boss_sit_desk_look_away"), layer=5)
L.exit_door(655, 545,
            tap=[if_state("Boss", 1,
                          [*slip_out(), wait(0.6), fade_out(0.8), wait(0.9), stage("w2_11b_corridor")],
                          caught("Work2/Result/fail11", 2, door_open=True))],
            layer=3)

HINTS = {
    "ja": "部長は書類を渡されると読みふけるタイプ。コピーした紙を自分の机のホッチキスで綴じれば、立派な報告書に。廊下に出たら掃除の人に注目。",
    "en": "Hand the boss a document and he'll read every word. A fresh copy and the stapler on your desk make a proper report. Out in the corridor, watch the cleaning crew.",
    "zh-Hans": "部长一拿到文件就会埋头细读。用自己桌上的订书机把复印的纸订起来，就是一份像样的报告。到了走廊，留意一下清洁工。",
    "zh-Hant": "經理一拿到文件就會埋頭細讀。用自己桌上的釘書機把影印的紙釘起來，就是一份像樣的報告。到了走廊，留意一下清潔人員。",
    "ko": "부장님은 서류를 받으면 푹 빠져서 읽는 타입이에요. 복사한 종이를 내 책상의 스테이플러로 철하면 어엿한 보고서가 돼요. 복도에 나가면 청소하시는 분을 눈여겨보세요.",
}
ANSWERS = {
    "ja": "右の部屋のコピー機をタップして紙を取り、左の部屋の自分の机にドラッグ。ホッチキスで綴じて報告書に。報告書を部長にドラッグし、読みふけっているうちにドアをタップ！",
    "en": "Tap the copier in the right room for a copy and drag it onto your desk on the left: the stapler there makes it a report. Drag the report onto the boss and tap the door while he reads.",
    "zh-Hans": "点击右边房间的复印机拿到纸，拖到左边自己的桌子上，用订书机订成报告。把报告拖到部长身上，趁他看得入神的时候点击门！",
    "zh-Hant": "點一下右邊房間的影印機拿到紙，拖到左邊自己的桌子上，用釘書機釘成報告。把報告拖到經理身上，趁他看得入神的時候點門！",
    "ko": "오른쪽 방의 복사기를 터치해 종이를 얻고, 왼쪽 방의 내 책상에 끌어다 놓으면 스테이플러로 철해 보고서가 돼요. 보고서를 부장님께 끌어다 놓고 읽는 동안 문을 터치!",
}
L.texts(HINTS, ANSWERS)
L.write()

# ---- the corridor ----
C = Level("w2_11b_corridor", 11, "Work2/bg_corridor", "Work2/Select/stage11")
C.player("Work2/worker_stand")
C.player("Work2/worker_cleaner", worn_item="Apron", change_sound="clothe")
C.item("Apron", "Work2/Item/apron", disposable=True)
C.start = [hide_player(), fade_in(0.8), wait(0.8), show_player()]
C.obj("Elevator", -330, -210,
      State("Work2/elevator", tap=[sound("ex"), shake()]), layer=7)
C.obj("CleanCart", -200, -210,
      State("Work2/cleaning_cart", tap=[get("Apron"), state("CleanCart", 1), sound("clothe")]),
      State("Work2/cleaning_cart_empty", tap=[sound("question")]), layer=5)
C.obj("Guard", 400, -210,
      State("Work2/guard_stand", tap=[sound("question"), state("Guard", 1), wait(0.8), state("Guard", 0)]),
      State("Work2/guard_stop"), layer=5)
C.obj("Stairs", 600, -210,
      State("Work2/stairs_door",
            tap=[if_player(1,
                           [fix_screen(), hide_player(), show("Sweeper"), sound("grass"), move_by("Sweeper", 90, 0, 1.0),
                            wait(0.6), state("Stairs", 1), wait(0.6), clear("Work2/Result/clear11")],
                           [hide_player(), show("Caught"), sound("policeStop"), state("Guard", 1), shake(), wait(1.0),
                            fail("Work2/Result/fail11b")])]),
      State("Work2/stairs_door_open"), layer=6)
C.obj("Sweeper", 480, -220, State("Work2/worker_cleaner"), shown=False, layer=3)
C.obj("Caught", 500, -220, State("Work2/worker_caught"), shown=False, layer=3)
C.texts({
    "ja": "警備員が階段を見張っている。エレベーターは止まっているし…。警備員が気にしない人といえば？",
    "en": "A guard watches the stairs and the lift is switched off. Who's the one person a guard never looks at twice?",
    "zh-Hans": "保安守着楼梯，电梯也停了……有谁是保安根本不会多看一眼的？",
    "zh-Hant": "警衛守著樓梯，電梯也停了……有誰是警衛根本不會多看一眼的？",
    "ko": "경비원이 계단을 지키고 있고 엘리베이터는 멈춰 있어요… 경비원이 신경 쓰지 않는 사람이라면?",
}, {
    "ja": "清掃カートをタップしてエプロンを取り、自分にドラッグして着る。清掃員になりきって右の階段をタップ！",
    "en": "Tap the cleaning cart for an apron and drag it onto yourself. Dressed as the cleaner, tap the stairs on the right.",
    "zh-Hans": "点击清洁推车拿到围裙，拖到自己身上穿好。扮成清洁工，点击右边的楼梯！",
    "zh-Hant": "點一下清潔推車拿到圍裙，拖到自己身上穿好。扮成清潔人員，點右邊的樓梯！",
    "ko": "청소 카트를 터치해 앞치마를 얻고 주인공에게 끌어다 놓아 입히세요. 청소부인 척 오른쪽 계단을 터치!",
})
C.write()
