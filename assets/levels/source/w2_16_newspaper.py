# Level 16: the boss waits at the bus stop again and knows the worker's face by now. An old newspaper from
# the litter bin hides it, the call button brings the bus, but a policeman does not like men who hide.
from levelkit import *

L = Level("w2_16_newspaper", 16, "Work2/bg_street", "Work2/Select/stage16")
L.player("Work2/worker_stand")
L.player("Work2/worker_newspaper", worn_item="Newspaper", change_sound="paper")
L.item("Newspaper", "Work2/Item/newspaper", disposable=True)

WRONG = [sound("question")]
BOSS_LOOK = [sound("question"), state("Boss", 1), wait(0.8), state("Boss", 0)]
L.obj("TrashCan", -400, -210,
      State("Work2/trash_can", tap=[get("Newspaper"), state("TrashCan", 1), sound("trash")], drops={"Newspaper": WRONG}),
      State("Work2/trash_can_empty", tap=[sound("trash")], drops={"Newspaper": WRONG}), layer=6)
L.obj("Police", -230, -210,
      State("Work2/police_stand",
            tap=[if_player(1,
                           [fix_screen(), sound("policeStop"), state("Police", 2), shake(), wait(1.0),
                            fail("Work2/Result/fail16b")],
                           [sound("s_OK"), state("Police", 1), wait(0.8), state("Police", 0)])],
            drops={"Newspaper": [sound("question"), state("Police", 1), wait(0.8), state("Police", 0)]}),
      State("Work2/police_salute"),
      State("Work2/police_catch"), layer=5)
L.obj("Boss", 310, -210,
      State("Work2/boss_stand", tap=[if_player(1, [sound("paper")], BOSS_LOOK)], drops={"Newspaper": BOSS_LOOK}),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=6)
L.obj("BusStop", 470, -210,
      State("Work2/bus_stop",
            tap=[state("BusStop", 1), sound("set"), wait(1.0), show("Bus"), sound("bike"), move_to("Bus", 600, -210, 1.2)],
            drops={"Newspaper": WRONG}),
      State("Work2/bus_stop_lit", tap=[sound("set")], drops={"Newspaper": WRONG}), layer=5)
L.obj("Bus", 1300, -210,
      State("Work2/bus",
            tap=[if_player(1,
                           [fix_screen(), hide_player(), sound("doorOpen"), show("Rider"), move_by("Rider", 60, 30, 0.6),
                            wait(0.7), hide("Rider"), sound("bike"), move_by("Bus", 800, 0, 1.6), wait(1.4),
                            clear("Work2/Result/clear16")],
                           caught("Work2/Result/fail16", 2))],
            drops={"Newspaper": WRONG}), shown=False, layer=4)
L.obj("Rider", 500, -220, State("Work2/worker_newspaper"), shown=False, layer=3)
L.obj("Caught", 500, -220, State("Work2/worker_caught"), shown=False, layer=3)

L.texts(
    hints={
        "ja": "部長がまたバス停に！今度は顔を見られたら一発アウト。顔さえ隠せればいいんだけど…おまわりさんの前では怪しい動きは禁物。",
        "en": "The boss is at the bus stop again, and this time one look at your face is enough. If only you could hide it... Just don't act shifty in front of the policeman.",
        "zh-Hans": "部长又在公交站！这次只要被看到脸就完了。要是能把脸挡住就好了……不过在警察面前可别鬼鬼祟祟的。",
        "zh-Hant": "經理又在公車站！這次只要被看到臉就完蛋了。要是能把臉遮住就好了……不過在警察面前可別鬼鬼祟祟的。",
        "ko": "부장님이 또 버스 정류장에! 이번엔 얼굴만 보여도 끝이에요. 얼굴을 가릴 수만 있다면… 단, 경찰관 앞에서 수상한 행동은 금물!",
    },
    answers={
        "ja": "左のゴミ箱をタップして古新聞を拾い、自分にドラッグして顔を隠す。その姿でおまわりさんには触らないこと。右のバス停のボタンをタップしてバスを呼び、来たらバスをタップ！",
        "en": "Tap the litter bin for an old newspaper and drag it onto yourself to hide your face. Leave the policeman alone now! Tap the button on the bus stop on the right, and when the bus pulls up, tap it.",
        "zh-Hans": "点左边的垃圾桶捡到旧报纸，拖到自己身上挡住脸。这副样子千万别去碰警察。点右边公交站牌上的按钮叫车，车一到就点击公交车！",
        "zh-Hant": "點左邊的垃圾桶撿到舊報紙，拖到自己身上遮住臉。這副模樣千萬別去碰警察。點右邊公車站牌上的按鈕叫車，車一到就點公車！",
        "ko": "왼쪽 쓰레기통을 터치해 헌 신문을 줍고, 주인공에게 끌어다 놓아 얼굴을 가리세요. 그 모습으로 경찰관은 건드리지 마세요. 오른쪽 정류장 버튼을 터치해 버스를 부르고, 버스가 오면 터치!",
    })
L.write()
