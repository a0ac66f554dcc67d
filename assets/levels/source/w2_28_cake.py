# Level 28: the boss's birthday. A candle from the junior and the cake from the fridge become a lit birthday
# cake; set on the side table, it draws the boss over to make his wish with his eyes shut, and the door is free.
# A plain cake on the table only earns a glance, and the cake handed to the boss is waved back to the table.
from levelkit import *

L = Level("w2_28_cake", 28, "Work2/bg_office", "Work2/Select/stage28")
L.player("Work2/worker_stand")
L.item("Candle", "Work2/Item/candle")
L.item("Cake", "Work2/Item/cake")
L.item("BirthdayCake", "Work2/Item/birthday_cake")

WRONG = [sound("question")]
THINGS = ("Candle", "Cake", "BirthdayCake")
MAKE_CAKE = [combine("BirthdayCake", "Cake", "Candle"), sound("fire"), state("Junior", 1), wait(0.6), state("Junior", 2)]
JUNIOR_LOOK = [sound("question"), state("Junior", 1), wait(0.8), state("Junior", 2)]
BOSS_LOOK = [sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)]
# The junior: 0 has the candle, 1 whispering, 2 typing on.
L.obj("Junior", -310, -210,
      State("Work2/junior_sit_type", tap=[sound("s_OK"), state("Junior", 1), get("Candle"), wait(0.4), state("Junior", 2)],
            drops={t: JUNIOR_LOOK for t in THINGS}),
      State("Work2/junior_point"),
      State("Work2/junior_sit_type", tap=[sound("typing")] + JUNIOR_LOOK,
            drops={"Candle": [if_item("Cake", MAKE_CAKE, JUNIOR_LOOK)], "Cake": [if_item("Candle", MAKE_CAKE, JUNIOR_LOOK)],
                   "BirthdayCake": JUNIOR_LOOK}),
      State("Work2/junior_surprised"), layer=5)
L.obj("Fridge", 270, -210,
      State("Work2/fridge", tap=[sound("open"), state("Fridge", 1), get("Cake")], drops={t: WRONG for t in THINGS}),
      State("Work2/fridge_open", tap=[sound("open"), state("Fridge", 2)], drops={t: WRONG for t in THINGS}),
      State("Work2/fridge", tap=[sound("open"), state("Fridge", 1)], drops={t: WRONG for t in THINGS}), layer=6)
# The side table: 0 bare, 1 the lit cake on it.
L.obj("Table", 400, -210,
      State("Work2/side_table", tap=WRONG,
            drops={"BirthdayCake": [remove("BirthdayCake"), state("Table", 1), sound("joy"), state("Boss", 2), wait(0.8),
                                    move_to("Boss", 500, -210), state("Boss", 1)],
                   "Cake": BOSS_LOOK, "Candle": WRONG}),
      State("Work2/side_table_cake", tap=WRONG, drops={t: WRONG for t in THINGS}), layer=4)
# The boss: 0 at his desk, 1 wishing with his eyes shut, 2 looking up, 3 furious.
L.obj("Boss", 525, -210,
      State("Work2/boss_desk_work", tap=BOSS_LOOK, drops={t: BOSS_LOOK for t in THINGS}),
      State("Work2/boss_wish", tap=[sound("question")], drops={t: WRONG for t in THINGS}),
      State("Work2/boss_notice"),
      State("Work2/boss_desk_angry"), layer=5)
L.exit_door(660, 560,
            tap=[if_state("Boss", 1,
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear28")],
                          caught("Work2/Result/fail28", 3, door_open=True))],
            drops={t: WRONG for t in THINGS})

L.texts(
    hints={
        "ja": "今日は部長の誕生日らしい。ろうそくを吹き消す前に願いごとをするとき、人は目を閉じるもの。ケーキはそのままじゃ、ただのおやつだよ。",
        "en": "Word is it's the boss's birthday. People close their eyes to make a wish before blowing out the candles... A cake on its own is just a snack, though.",
        "zh-Hans": "听说今天是部长的生日。吹蜡烛之前许愿的时候，人都会闭上眼睛吧。光有蛋糕可不够，那只是点心。",
        "zh-Hant": "聽說今天是經理的生日。吹蠟燭前許願時，大家都會閉上眼睛吧。只有蛋糕還不夠，那只是點心而已。",
        "ko": "오늘이 부장님 생신이래요. 촛불 끄기 전에 소원을 빌 땐 누구나 눈을 감죠. 케이크만 덩그러니 있으면 그냥 간식일 뿐이에요.",
    },
    answers={
        "ja": "後輩をタップしてろうそくをもらう。右の冷蔵庫からケーキを出し、ケーキを後輩にドラッグしてろうそくを灯してもらう。そのケーキをテーブルに置き、部長が目を閉じて願いごとをしている間にドアをタップ！",
        "en": "Tap the junior for a candle and take the cake from the fridge. Drag the cake onto the junior: he lights the candle in it. Put it on the table and tap the door while the boss makes his wish.",
        "zh-Hans": "点后辈拿到蜡烛，再从右边冰箱拿出蛋糕。把蛋糕拖给后辈，让他插上蜡烛点亮。把蛋糕放到桌上，趁部长闭眼许愿时点击门！",
        "zh-Hant": "點後輩拿蠟燭，再從右邊冰箱拿出蛋糕。把蛋糕拖給後輩，請他插上蠟燭點燃。把蛋糕放到桌上，趁經理閉眼許願時點門！",
        "ko": "후배를 터치해 초를 받고 오른쪽 냉장고에서 케이크를 꺼내요. 케이크를 후배에게 끌어다 놓으면 초를 꽂아 불을 붙여 줘요. 케이크를 테이블에 두고, 부장님이 눈 감고 소원 비는 동안 문을 터치!",
    })
L.write()
