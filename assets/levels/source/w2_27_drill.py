# Level 27: a fire drill outside the office. The boss counts heads the moment the line is complete, so the worker
# has to be standing in it; once counted, the extinguisher by the practice fire is a gift to a man who loves to
# show off. While he foams the fire with his back to the line the worker slips into the alley, but only straight
# away: whatever else happens first, the boss is done and turns back round.
from levelkit import *

L = Level("w2_27_drill", 27, "Work2/bg_office_front", "Work2/Select/stage27")
L.player("Work2/worker_stand")
L.item("Extinguisher", "Work2/Item/extinguisher")
L.start = [sound("alarmBell")]

# Anything but the alley while the boss is spraying ends his show.
DONE = call("Boss", 3, "done")
SHOUT = [sound("policeStop"), state("Boss", 5), wait(0.8), state("Boss", 2)]
WAIT_FOR_LINE = [sound("policeStop"), state("Boss", 5), wait(0.8), state("Boss", 0)]
WRONG = [DONE, sound("question")]
COUNT = [sound("s_OK"), state("Boss", 1), wait(0.5), sound("s_OK"), wait(0.5), sound("s_OK"), wait(0.5), sound("joy"),
         state("Boss", 2)]
L.obj("Bell", -200, 250, State("Work2/fire_bell", tap=[DONE, sound("alarmBell"), shake()],
                               drops={"Extinguisher": WRONG}), layer=6)
L.obj("Alley", -425, -210,
      State("Work2/alley",
            tap=[if_state("Boss", 3,
                          [fix_screen(), hide("InLine"), show("Sneaker"), sound("set"), move_to("Sneaker", -425, -220, 0.8),
                           wait(0.3), hide("Sneaker"), wait(0.8), clear("Work2/Result/clear27")],
                          [hide_player(), hide("InLine"), show("Caught"), sound("policeStop"), state("Boss", 4),
                           wait(0.4), sound("bossAwake"), shake(), wait(1.0), fail("Work2/Result/fail27")])],
            drops={"Extinguisher": WRONG}), layer=3)
L.obj("Spot", -320, -215,
      State("Work2/line_spot", tap=[hide_player(), hide("Spot"), show("InLine"), sound("set"), wait(0.4)] + COUNT,
            drops={"Extinguisher": [sound("question")]}), layer=4)
L.obj("InLine", -320, -210, State("Work2/worker_stand", tap=[DONE] + SHOUT, drops={"Extinguisher": [DONE] + SHOUT}),
      shown=False, layer=4)
L.obj("Sneaker", -320, -220, State("Work2/worker_sneak"), shown=False, layer=2)
L.obj("Caught", -400, -220, State("Work2/worker_caught"), shown=False, layer=2)
L.obj("Colleague", -190, -210,
      State("Work2/colleague", tap=[DONE, sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)],
            drops={"Extinguisher": [DONE, sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)]}),
      State("Work2/colleague_surprised"), layer=5)
L.obj("Junior", 310, -210,
      State("Work2/junior_line", tap=[DONE, sound("question"), state("Junior", 1), wait(0.8), state("Junior", 0)],
            drops={"Extinguisher": [DONE, sound("question"), state("Junior", 1), wait(0.8), state("Junior", 0)]}),
      State("Work2/junior_line_surprised"), layer=5)
# The boss: 0 waiting for a full line, 1 counting, 2 counted, 3 foaming the fire, 4 angry, 5 shouting at the line.
L.obj("Boss", 460, -210,
      State("Work2/boss_clipboard", tap=WAIT_FOR_LINE, drops={"Extinguisher": WAIT_FOR_LINE}),
      State("Work2/boss_count"),
      State("Work2/boss_clipboard_ok", tap=[sound("s_OK")],
            drops={"Extinguisher": [remove("Extinguisher"), sound("joy"), move_to("Boss", 520, -210, 0.6),
                                    state("Boss", 3), show("Foam"), sound("spray")]}),
      State("Work2/boss_spray", tap=[DONE, sound("question")], drops={"Extinguisher": WRONG},
            named={"done": [if_state("Boss", 3, [hide("Foam"), sound("set"), state("Boss", 2), state("FireDrum", 0),
                                                 move_to("Boss", 460, -210, 0.6)])]}),
      State("Work2/boss_angry"),
      State("Work2/boss_notice"), layer=6)
L.obj("FireDrum", 625, -210,
      State("Work2/fire_drum",
            tap=[if_state("Boss", 2, [get("Extinguisher"), state("FireDrum", 1), sound("set")], WAIT_FOR_LINE)],
            drops={"Extinguisher": [sound("fire")]}),
      State("Work2/fire_drum_burning", tap=[DONE, sound("fire"), shake()], drops={"Extinguisher": [DONE] + SHOUT}),
      layer=4)
L.obj("Foam", 630, -210, State("Work2/foam", tap=[DONE, sound("spray")]), shown=False, layer=3)

L.texts(
    hints={
        "ja": "列がそろうと部長がすぐ人数を数える。数えられた後なら…目立ちたがりの部長に、いい見せ場をあげよう。",
        "en": "The boss counts heads as soon as the line is full. Once you've been counted... give the big show-off his moment.",
        "zh-Hans": "队伍一站齐，部长就清点人数。点过名之后……给爱出风头的部长一个表现的机会吧。",
        "zh-Hant": "隊伍一站齊，經理就點人數。點過之後……給愛出風頭的經理一個表現的機會吧。",
        "ko": "줄이 다 서면 부장님이 바로 인원을 세요. 세고 나면… 폼 잡기 좋아하는 부장님에게 나설 기회를 줘요.",
    },
    answers={
        "ja": "左の列の空きをタップして並ぶ。部長が数え終わったら右のドラム缶をタップ。火が上がって消火器が手に入るので、部長にドラッグ。消火中は何も触らず、左の路地をタップ！",
        "en": "Tap the gap in the line to join it. Once the boss has counted you, tap the fire drum on the right: it flares up and you get the extinguisher. Drag it onto the boss, and while he sprays, touch nothing else and tap the alley on the left!",
        "zh-Hans": "点左边队伍的空位站好。部长点完名后，点击右边的铁桶：火一烧起来就能拿到灭火器，把它拖给部长。他喷泡沫时别碰别的，马上点左边的小巷！",
        "zh-Hant": "點左邊隊伍的空位站好。經理點完名後，點一下右邊的鐵桶：火一燒起來就能拿到滅火器，把它拖給經理。他噴泡沫時別碰別的，馬上點左邊的小巷！",
        "ko": "왼쪽 줄 빈자리를 터치해 서요. 부장님이 다 세면 오른쪽 드럼통을 터치하세요. 불이 붙으면서 소화기를 얻으니 부장님에게 끌어다 놓고, 불을 끄는 동안 다른 건 건드리지 말고 왼쪽 골목을 터치!",
    })
L.write()
