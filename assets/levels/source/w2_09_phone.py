# Level 9: a phone call keeps the boss busy, but only until the next thing he notices: the boss's number
# is on the cork board, the worker's desk phone dials it, and the door must come straight after.
from levelkit import *

L = Level("w2_09_phone", 9, "Work2/bg_office", "Work2/Select/stage09")
L.player("Work2/worker_stand")
L.item("Memo", "Work2/Item/memo")

WRONG = [sound("question")]
HANG_UP = call("Boss", 1, "hang_up")
L.obj("CorkBoard", -285, 15,
      State(tap=[get("Memo"), state("CorkBoard", 1), sound("paper")], drops={"Memo": WRONG}),
      State(tap=[HANG_UP, sound("paper")], drops={"Memo": WRONG}), size=(160, 120), layer=4)
L.obj("Phone", -420, -210,
      State("Work2/phone_desk",
            tap=[HANG_UP, sound("question")],
            drops={"Memo": [remove("Memo"), sound("phone"), wait(0.8), call("Boss", 0, "answer"), state("Phone", 1)]}),
      State("Work2/phone_desk",
            tap=[if_state("Boss", 1, [sound("question")],
                          [sound("phone"), wait(0.8), call("Boss", 0, "answer")])]), layer=6)
L.obj("Colleague", -180, -210,
      State("Work2/colleague", tap=[HANG_UP, sound("question"), state("Colleague", 1), wait(0.8), state("Colleague", 0)],
            drops={"Memo": [HANG_UP, sound("paper"), state("Colleague", 1), wait(0.8), state("Colleague", 0)]}),
      State("Work2/colleague_surprised"), layer=5)
L.obj("Boss", 420, -210,
      State("Work2/boss_desk_work", tap=[sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)],
            drops={"Memo": [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)]},
            named={"answer": [state("Boss", 1), sound("phone")]}),
      State("Work2/boss_sit_desk_phone", tap=[call("Boss", 1, "hang_up")],
            drops={"Memo": [call("Boss", 1, "hang_up")]},
            named={"hang_up": [if_state("Boss", 1, [sound("s_OK"), state("Boss", 0)])]}),
      State("Work2/boss_desk_angry"),
      State("Work2/boss_sit_desk_look_away"), layer=5)
L.exit_door(650, 540,
            tap=[if_state("Boss", 1,
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear09")],
                          caught("Work2/Result/fail09", 2, door_open=True))],
            runner="Work2/worker_run", layer=3)

L.texts(
    hints={
        "ja": "電話中の部長は上の空。でも何か別のことが起きるとすぐ電話を切ってしまう。部長の番号はどこかに貼ってないかな？",
        "en": "On the phone, the boss is miles away, but the slightest distraction and he hangs up. Is his number pinned up somewhere?",
        "zh-Hans": "部长打电话时心不在焉，可一有别的动静他就马上挂断。他的电话号码是不是贴在哪里？",
        "zh-Hant": "經理講電話時心不在焉，可是一有別的動靜就馬上掛斷。他的電話號碼是不是貼在哪裡？",
        "ko": "통화 중인 부장님은 정신이 딴 데 가 있어요. 하지만 다른 일이 생기면 바로 끊어 버려요. 부장님 번호가 어딘가 붙어 있지 않을까요?",
    },
    answers={
        "ja": "左の部屋のコルクボードをタップしてメモを取り、机の電話にドラッグ。部長が電話に出たら、ほかには何も触らずにすぐ右のドアをタップ！",
        "en": "Take the memo from the cork board on the left and drag it onto the desk phone. As soon as the boss answers, tap the door on the right. Touch nothing else!",
        "zh-Hans": "点击左边房间的软木板拿到便条，拖到桌上的电话上。部长一接起电话，什么都别碰，马上点击右边的门！",
        "zh-Hant": "點一下左邊房間的軟木板拿到便條，拖到桌上的電話上。經理一接起電話，什麼都別碰，馬上點右邊的門！",
        "ko": "왼쪽 방의 코르크 보드를 터치해 메모를 얻고 책상 위 전화기에 끌어다 놓으세요. 부장님이 전화를 받으면 아무것도 건드리지 말고 바로 오른쪽 문을 터치!",
    })
L.write()
