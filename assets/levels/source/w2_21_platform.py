# Level 21: the boss dozes on the platform bench right by the train, and the door chime would wake him. A
# passenger has a sleep mask she would swap for something to read: the newspaper in the bin. Masked, the boss
# sleeps through the chime.
from levelkit import *

L = Level("w2_21_platform", 21, "Work2/bg_station", "Work2/Select/stage21")
L.player("Work2/worker_stand")
L.item("Newspaper", "Work2/Item/newspaper")
L.item("EyeMask", "Work2/Item/eye_mask")

WRONG = [sound("question")]
THINGS = ("Newspaper", "EyeMask")
STIR = [sound("question"), state("Boss", 2), wait(0.8), state("Boss", 0)]
L.obj("TrashCan", -420, -210,
      State("Work2/trash_can", tap=[get("Newspaper"), state("TrashCan", 1), sound("trash")], drops={t: WRONG for t in THINGS}),
      State("Work2/trash_can_empty", tap=[sound("trash")], drops={t: WRONG for t in THINGS}), layer=6)
L.obj("Passenger", -230, -210,
      State("Work2/woman_wait", tap=[sound("question"), shake()],
            drops={"Newspaper": [remove("Newspaper"), sound("paper"), state("Passenger", 1), wait(0.5), get("EyeMask")],
                   "EyeMask": WRONG}),
      State("Work2/woman_read", tap=[sound("paper")], drops={t: WRONG for t in THINGS}), layer=5)
L.obj("Bench", 360, -210, State("Work2/bench", tap=[sound("question")], drops={t: WRONG for t in THINGS}), layer=7)
L.obj("Boss", 360, -200,
      State("Work2/boss_bench_doze", tap=STIR,
            drops={"EyeMask": [remove("EyeMask"), sound("clothe"), state("Boss", 1)], "Newspaper": STIR}),
      State("Work2/boss_bench_mask", tap=[sound("question")]),
      State("Work2/boss_bench_awake"), layer=6)
L.obj("Train", 610, -210,
      State("Work2/train_door",
            tap=[if_state("Boss", 1,
                          [fix_screen(), hide_player(), show("Rider"), move_by("Rider", 60, 20, 0.6), sound("doorOpen"),
                           wait(0.7), hide("Rider"), state("Train", 1), wait(0.8), clear("Work2/Result/clear21")],
                          [hide_player(), show("Caught"), sound("doorOpen"), wait(0.4), sound("bossAwake"),
                           state("Boss", 2), shake(), wait(1.0), fail("Work2/Result/fail21")])],
            drops={t: WRONG for t in THINGS}),
      State("Work2/train_gone"), layer=3)
L.obj("Rider", 530, -220, State("Work2/worker_back_walk1"), shown=False, layer=2)
L.obj("Caught", 530, -220, State("Work2/worker_caught"), shown=False, layer=2)

L.texts(
    hints={
        "ja": "ホームのベンチで部長がうとうと。でも電車のドアのチャイムで目を覚ましそう。ぐっすり眠らせる道具を持っている人がいるかも？",
        "en": "The boss is nodding off on the platform bench, but the train's door chime is bound to wake him. Somebody here might have just the thing for a deeper sleep.",
        "zh-Hans": "部长在站台长椅上打瞌睡，可列车开门的提示音肯定会把他吵醒。说不定有人带着能让人睡得更香的东西？",
        "zh-Hant": "經理在月台長椅上打瞌睡，但列車開門的提示音一定會把他吵醒。說不定有人帶著能讓人睡得更熟的東西？",
        "ko": "승강장 벤치에서 부장님이 꾸벅꾸벅 졸고 있어요. 하지만 전철 문 열리는 소리에 깰 것 같아요. 푹 재울 물건을 가진 사람이 있을지도?",
    },
    answers={
        "ja": "左のゴミ箱から新聞を拾い、退屈そうな女性にあげるとアイマスクをくれる。アイマスクを右の部長にドラッグしてぐっすり眠らせたら、電車をタップ！",
        "en": "Fish the newspaper out of the bin on the left and give it to the bored passenger: she hands you her sleep mask. Drag the mask onto the boss on the right, and once he's sound asleep, tap the train.",
        "zh-Hans": "从左边垃圾桶捡出报纸，送给无聊的女乘客，她会把眼罩给你。把眼罩拖到右边的部长身上，等他睡熟了，点击列车！",
        "zh-Hant": "從左邊垃圾桶撿出報紙，送給無聊的女乘客，她會把眼罩給你。把眼罩拖到右邊的經理身上，等他睡熟了，點列車！",
        "ko": "왼쪽 쓰레기통에서 신문을 주워 심심해 보이는 여자 승객에게 주면 안대를 줘요. 안대를 오른쪽 부장님에게 끌어다 놓아 푹 재운 다음 전철을 터치!",
    })
L.write()
