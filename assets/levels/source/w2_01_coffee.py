# Level 1: a tired boss, a fresh coffee. Teaches scrolling, picking up and using an item.
from levelkit import *

L = Level("w2_01_coffee", 1, "Work2/bg_office", "Work2/Select/stage01", player_at=(-250, -140))
L.player("Work2/worker_stand")
L.item("Coffee", "Work2/Item/coffee")

FAIL = "Work2/Result/fail01"
# Left room: a colleague hard at work and the big plant.
L.obj("Colleague", -420, -210,
      State("Work2/junior_sit_type", tap=[sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)],
            drops={"Coffee": [sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)]}),
      State("Work2/junior_surprised"))
L.obj("Window", -540, 225, State(tap=[sound("grass")]), size=(240, 230), layer=8)
# Right room: the boss at his desk, the coffee corner behind him.
L.obj("CoffeeMaker", 610, -210,
      State("Work2/coffee_maker", tap=[get("Coffee"), state("CoffeeMaker", 1), sound("drop")]),
      State("Work2/coffee_maker_empty", tap=[sound("question")]), layer=6)
L.obj("Boss", 380, -210,
      State("Work2/boss_desk_work",
            tap=[sound("bossAwake"), state("Boss", 3), colour("Boss", (1, 0.8, 0.8, 1)), shake(), wait(1.0), fail(FAIL)],
            drops={"Coffee": [remove("Coffee"), sound("s_OK"), state("Boss", 1), wait(1.2), state("Boss", 2),
                              show("Zzz"), wait(0.8), hide_player(), show("Sneaker"), sound("bossAway"),
                              move_by("Sneaker", 420, 0, 1.4), wait(1.4), clear("Work2/Result/clear01")]}),
      State("Work2/boss_desk_drink"),
      State("Work2/boss_desk_sleep1", "Work2/boss_desk_sleep2", seconds=0.6, tap=[sound("question")]),
      State("Work2/boss_desk_angry"))
L.obj("Zzz", 470, 150, State("Work2/zzz"), shown=False, layer=3)
L.obj("Sneaker", 120, -230, State("Work2/worker_sneak"), shown=False, layer=2)

L.texts(
    hints={
        "ja": "部長はお疲れのようだ。温かい一杯でほっとひと息ついてもらおう。",
        "en": "The boss is running on empty. Something hot to drink might send him off to dreamland.",
        "zh-Hans": "部长看起来累坏了。来杯热饮，说不定他就打起盹来了。",
        "zh-Hant": "經理看起來累壞了。來杯熱飲，說不定他就打起瞌睡了。",
        "ko": "부장님이 많이 피곤해 보여요. 따뜻한 한 잔이면 스르르 잠들지도 몰라요.",
    },
    answers={
        "ja": "右の部屋のコーヒーメーカーをタップしてコーヒーを手に入れ、部長にドラッグ。部長が居眠りを始めたらそっと退社！部長を直接タップするのはダメ。",
        "en": "Scroll right, tap the coffee maker for a coffee and drag it onto the boss. He nods off and you tiptoe out. Don't poke the boss himself!",
        "zh-Hans": "滑到右边房间，点击咖啡机拿到咖啡，再拖到部长身上。部长一打瞌睡，你就能悄悄溜走。千万别直接点部长！",
        "zh-Hant": "到右邊房間點一下咖啡機拿到咖啡，再拖到經理身上。經理一打瞌睡，你就能偷偷落跑。千萬別直接點經理！",
        "ko": "오른쪽 방의 커피 메이커를 터치해 커피를 얻고 부장님에게 끌어다 놓으세요. 부장님이 꾸벅꾸벅 졸면 살금살금 퇴근! 부장님을 직접 터치하면 안 돼요.",
    })
L.write()
