# Level 18, first part: the boss watches the street from outside a corner shop. A football from a schoolboy is
# a gift to a man who cannot resist a kick: while he watches it fly the worker ducks into the shop, where the
# boss soon follows (w2_18b_store): a staff apron and the stock room door are the way out.
from levelkit import *

# ---- the street ----
L = Level("w2_18_store", 18, "Work2/bg_street", "Work2/Select/stage18")
L.player("Work2/worker_stand")
L.item("Ball", "Work2/Item/ball")

WRONG = [sound("question")]
BOSS_LOOK = [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)]
L.obj("Boy", -360, -210,
      State("Work2/boy_ball", tap=[sound("s_OK"), get("Ball"), state("Boy", 1)], drops={"Ball": WRONG}),
      State("Work2/boy_cheer", tap=[sound("joy")],
            drops={"Ball": [sound("soccer"), state("Boy", 2), wait(0.8), state("Boy", 1)]}),
      State("Work2/boy_ball"), layer=6)
L.obj("Police", -190, -210,
      State("Work2/police_stand", tap=[sound("s_OK"), state("Police", 1), wait(0.8), state("Police", 0)],
            drops={"Ball": [sound("policeStop"), state("Police", 1), wait(0.8), state("Police", 0)]}),
      State("Work2/police_salute"), layer=5)
L.obj("StoreDoor", 300, -210,
      State("Work2/store_door",
            tap=[if_state("Boss", 2,
                          [fix_screen(), hide_player(), sound("open"), show("Runner"), move_by("Runner", 40, 20, 0.6),
                           wait(0.5), hide("Runner"), fade_out(0.8), wait(0.9), stage("w2_18b_store")],
                          caught("Work2/Result/fail18", 4))],
            drops={"Ball": WRONG}), layer=7)
L.obj("Boss", 540, -210,
      State("Work2/boss_stand", tap=BOSS_LOOK,
            drops={"Ball": [remove("Ball"), sound("soccer"), state("Boss", 1), wait(0.7), state("Boss", 2)]}),
      State("Work2/boss_kick"),
      State("Work2/boss_look_away", tap=[sound("question"), state("Boss", 0)]),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=6)
L.obj("Runner", 300, -220, State("Work2/worker_sneak"), shown=False, layer=8)
L.obj("Caught", 300, -220, State("Work2/worker_caught"), shown=False, layer=4)

L.texts(
    hints={
        "ja": "店の前で部長が通りを見張っている。実は部長、昔はサッカー少年。足元にボールが来たら蹴らずにはいられない！",
        "en": "The boss is keeping an eye on the street outside the shop. Back in his day he was quite the footballer: put a ball at his feet and he simply has to kick it!",
        "zh-Hans": "部长在小卖店门口盯着街上。其实他年轻时是个足球少年，脚边来了球就忍不住要踢！",
        "zh-Hant": "經理在便利商店門口盯著街上。其實他年輕時是足球少年，腳邊來了球就忍不住要踢！",
        "ko": "부장님이 가게 앞에서 거리를 지켜보고 있어요. 사실 부장님은 왕년의 축구 소년. 발밑에 공이 오면 안 차고는 못 배겨요!",
    },
    answers={
        "ja": "左の男の子をタップしてボールを借り、右の部長にドラッグ。部長がボールを遠くへ蹴って目で追っているうちに、お店の入口をタップ！",
        "en": "Tap the boy on the left to borrow his football and drag it onto the boss on the right. He boots it down the street; while he watches it fly, tap the shop door.",
        "zh-Hans": "点左边的男孩借来足球，拖到右边的部长身上。部长一脚把球踢远，趁他目送足球的时候，点击小卖店的门！",
        "zh-Hant": "點左邊的男孩借來足球，拖到右邊的經理身上。經理一腳把球踢遠，趁他盯著球看的時候，點便利商店的門！",
        "ko": "왼쪽 남자아이를 터치해 공을 빌리고, 오른쪽 부장님에게 끌어다 놓으세요. 부장님이 공을 멀리 차고 눈으로 쫓는 사이에 가게 문을 터치!",
    })
L.write()

# ---- inside the shop ----
S = Level("w2_18b_store", 18, "Work2/bg_store", "Work2/Select/stage18")
S.player("Work2/worker_stand")
S.player("Work2/worker_shop_apron", worn_item="Apron", change_sound="clothe")
S.item("Apron", "Work2/Item/shop_apron", disposable=True)
S.start = [hide_player(), fade_in(0.8), wait(0.6), show_player(), wait(0.4), sound("open"), show("Boss"),
           move_to("Boss", 330, -210, 1.2), wait(1.2), state("Boss", 1)]
CLERK_NO = [sound("question"), state("Clerk", 1), wait(0.8), state("Clerk", 0)]
S.obj("ApronHook", -430, 40,
      State("Work2/apron_hook", tap=[get("Apron"), state("ApronHook", 1), sound("clothe")], drops={"Apron": WRONG}),
      State("Work2/apron_hook_empty", tap=WRONG, drops={"Apron": WRONG}), layer=7)
S.obj("Rack", 330, -210, State("Work2/magazine_rack", tap=[sound("paper")], drops={"Apron": WRONG}), layer=5)
S.obj("Boss", -150, -210,
      State("Work2/boss_walk1"),
      State("Work2/boss_read", tap=[sound("paper")], drops={"Apron": [sound("question")]}),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), shown=False, layer=4)
# The clerk stands behind her till, so the counter answers for her.
CLERK = dict(tap=[sound("money"), if_player(1, [sound("s_OK")], [sound("question")])], drops={"Apron": CLERK_NO})
S.obj("Clerk", -250, -180, State("Work2/clerk", **CLERK), State("Work2/clerk_stop"), layer=6)
S.obj("Counter", -250, -210, State("Work2/counter", **CLERK), layer=5)
S.obj("StaffDoor", 620, -210,
      State("Work2/staff_door",
            tap=[if_player(1,
                           [fix_screen(), hide_player(), state("StaffDoor", 1), sound("doorOpen"), show("Runner"),
                            move_by("Runner", 60, 0, 0.8), wait(0.6), hide("Runner"), state("StaffDoor", 0), wait(0.6),
                            clear("Work2/Result/clear18")],
                           [hide_player(), show("Caught"), sound("policeStop"), state("Clerk", 1), wait(0.6),
                            sound("bossAwake"), state("Boss", 3), shake(), wait(1.0), fail("Work2/Result/fail18b")])],
            drops={"Apron": WRONG}),
      State("Work2/staff_door_open"), layer=7)
S.obj("Runner", 560, -220, State("Work2/worker_shop_apron"), shown=False, layer=6)
S.obj("Caught", 540, -220, State("Work2/worker_caught"), shown=False, layer=6)

S.texts(
    hints={
        "ja": "部長も店に入ってきた！雑誌を立ち読み中だけど、騒ぎになれば振り向く。奥の「関係者以外立入禁止」のドアを堂々と通れるのは誰？",
        "en": "The boss followed you in! He's leafing through magazines, but any fuss will make him turn round. Who can walk through the staff-only door without anyone batting an eye?",
        "zh-Hans": "部长也进店了！他正在翻杂志，可一有动静就会回头。谁能大摇大摆地走进里面那扇“闲人免进”的门？",
        "zh-Hant": "經理也進店了！他正在翻雜誌，但一有騷動就會回頭。誰能大搖大擺走進裡面那扇「員工專用」的門？",
        "ko": "부장님도 가게에 들어왔어요! 잡지를 보고 있지만 소란이 나면 돌아볼 거예요. 안쪽 '관계자 외 출입 금지' 문을 당당히 지나갈 수 있는 사람은?",
    },
    answers={
        "ja": "左の窓ぎわのフックから店員のエプロンを取り、自分にドラッグして着る。店員になりきったら、右の奥のドアをタップ！",
        "en": "Take the staff apron from the hook by the window on the left and drag it onto yourself. Now that you look like one of the staff, tap the stock room door on the right.",
        "zh-Hans": "从左边窗边的挂钩取下店员围裙，拖到自己身上穿好。扮成店员之后，点击右边里面的门！",
        "zh-Hant": "從左邊窗邊的掛鉤拿下店員圍裙，拖到自己身上穿好。扮成店員之後，點右邊裡面的門！",
        "ko": "왼쪽 창가 고리에서 점원 앞치마를 가져와 주인공에게 입히세요. 점원인 척하면서 오른쪽 안쪽 문을 터치!",
    })
S.write()
