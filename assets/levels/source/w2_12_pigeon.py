# Level 12: a pigeon on the window sill turns the boss's head, but only until the next thing happens.
# Coffee buys the colleague's bread roll; the bread lures the pigeon; the door must come at once.
from levelkit import *

L = Level("w2_12_pigeon", 12, "Work2/bg_office_lunch", "Work2/Select/stage12")
L.player("Work2/worker_stand")
L.item("Coffee", "Work2/Item/coffee")
L.item("Bread", "Work2/Item/bread")

WRONG = [sound("question")]
SHOO = call("Pigeon", 0, "shoo")
L.obj("CoffeeMaker", -420, -210,
      State("Work2/coffee_maker", tap=[SHOO, get("Coffee"), state("CoffeeMaker", 1), sound("drop")],
            drops={"Bread": [SHOO, sound("question")]}),
      State("Work2/coffee_maker_empty", tap=[SHOO, sound("question")], drops={"Bread": [SHOO, sound("question")]}),
      layer=6)
L.obj("Colleague", -190, -210,
      State("Work2/colleague", tap=[SHOO, sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)],
            drops={"Coffee": [remove("Coffee"), sound("s_OK"), state("Colleague", 1), wait(0.6), state("Colleague", 0),
                              get("Bread")],
                   "Bread": [SHOO, sound("question")]}),
      State("Work2/colleague_surprised"), layer=5)
L.obj("Window", 260, 225,
      State(tap=[SHOO, sound("grass")],
            drops={"Bread": [remove("Bread"), sound("paper"), show("Crumbs"), wait(0.6), show("Pigeon"), sound("fly"),
                             move_by("Pigeon", 0, -60, 0.5), wait(0.6), state("Boss", 1)],
                   "Coffee": [sound("question")]}), size=(240, 230), layer=8)
L.obj("Crumbs", 260, 115, State("Work2/crumbs"), shown=False, layer=7)
L.obj("Pigeon", 300, 175,
      State("Work2/pigeon", tap=[SHOO],
            named={"shoo": [if_shown("Pigeon", [sound("fly"), move_by("Pigeon", 300, 200, 0.6), wait(0.6), hide("Pigeon"),
                                                move_to("Pigeon", 300, 175), hide("Crumbs"), state("Boss", 0)])]}),
      shown=False, layer=6)
L.obj("Boss", 470, -210,
      State("Work2/boss_stand", tap=[sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)],
            drops={"Coffee": [sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)],
                   "Bread": [sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)]}),
      State("Work2/boss_look_away", tap=[SHOO]),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=5)
L.exit_door(650, 540,
            tap=[if_state("Boss", 1,
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear12")],
                          caught("Work2/Result/fail12", 3, door_open=True))],
            layer=3)

L.texts(
    hints={
        "ja": "部長は無類の鳩好き。窓辺に鳩が来れば釘づけだ。ただし鳩は物音ひとつで逃げてしまう。エサはお昼ごはんのおすそわけで。",
        "en": "The boss adores pigeons: one on the sill and he can't look away. But the slightest fuss scares it off. As for bait, someone's lunch might do.",
        "zh-Hans": "部长超级喜欢鸽子，窗台上一来鸽子他就看呆了。不过一有动静鸽子就会飞走。鸽子饲料嘛，找人分点午饭吧。",
        "zh-Hant": "經理超愛鴿子，窗台上一來鴿子他就看呆了。不過一有動靜鴿子就會飛走。飼料嘛，跟人分一點午餐吧。",
        "ko": "부장님은 비둘기를 엄청 좋아해요. 창가에 비둘기가 오면 눈을 못 떼요. 하지만 작은 소리에도 비둘기는 날아가 버려요. 먹이는 누군가의 점심을 나눠 받아요.",
    },
    answers={
        "ja": "左のコーヒーメーカーでコーヒーを取り、同僚に渡すとパンをくれる。パンを右の部屋の窓にドラッグすると鳩が来て、部長が窓に見とれる。ほかは何も触らず、すぐにドアをタップ！",
        "en": "Give a coffee from the machine to the colleague for her bread roll. Drag the bread onto the window in the right room. While the boss watches the pigeon, tap the door at once.",
        "zh-Hans": "从左边的咖啡机拿一杯咖啡给同事，她会分你一个面包。把面包拖到右边房间的窗户上，鸽子飞来，部长就看得入迷。别碰别的，马上点击门！",
        "zh-Hant": "從左邊的咖啡機拿一杯咖啡給同事，她會分你一個麵包。把麵包拖到右邊房間的窗戶上，鴿子飛來，經理就看得入迷。別碰別的，馬上點門！",
        "ko": "왼쪽 커피 메이커에서 커피를 받아 동료에게 주면 빵을 줘요. 빵을 오른쪽 방 창문에 끌어다 놓으면 비둘기가 날아와 부장님이 넋을 잃고 봐요. 다른 건 건드리지 말고 바로 문을 터치!",
    })
L.write()
