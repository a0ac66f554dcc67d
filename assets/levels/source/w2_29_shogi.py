# Level 29: the boss cannot resist a game of shogi. The board from the shelf and the pieces from the cabinet
# go to the junior, who takes the boss on at his desk; while the boss is lost in thought the door is free. A
# nudge to the junior mid-game makes him blunder: the boss wins at once and looks up, until a rematch.
from levelkit import *

L = Level("w2_29_shogi", 29, "Work2/bg_office", "Work2/Select/stage29")
L.player("Work2/worker_stand")
L.item("ShogiBoard", "Work2/Item/shogi_board")
L.item("ShogiPieces", "Work2/Item/shogi_pieces")

WRONG = [sound("question")]
THINGS = ("ShogiBoard", "ShogiPieces")
JUNIOR_LOOK = [sound("question"), state("Junior", 1), wait(0.8), state("Junior", 0)]
BOSS_LOOK = [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)]
CHALLENGE = [remove("ShogiBoard"), remove("ShogiPieces"), sound("s_OK"), state("Junior", 2), show("Challenger"),
             sound("set"), state("Boss", 1)]
# The junior at his desk: 0 typing, 1 looking up, 2 gone over to the boss.
L.obj("Junior", -310, -210,
      State("Work2/junior_sit_type", tap=[sound("typing")] + JUNIOR_LOOK,
            drops={"ShogiBoard": [if_item("ShogiPieces", CHALLENGE, JUNIOR_LOOK)],
                   "ShogiPieces": [if_item("ShogiBoard", CHALLENGE, JUNIOR_LOOK)]}),
      State("Work2/junior_point"),
      State("Work2/junior_desk_empty", tap=WRONG, drops={t: WRONG for t in THINGS}), layer=5)
L.obj("BoardShelf", -175, -210,
      State("Work2/board_shelf", tap=[sound("open"), state("BoardShelf", 1), get("ShogiBoard")],
            drops={t: WRONG for t in THINGS}),
      State("Work2/board_shelf_empty", tap=WRONG, drops={t: WRONG for t in THINGS}), layer=4)
L.obj("Cabinet", 275, -210,
      State("Work2/cabinet", tap=[sound("open"), state("Cabinet", 1), get("ShogiPieces")], drops={t: WRONG for t in THINGS}),
      State("Work2/cabinet_open", tap=[sound("open"), state("Cabinet", 2)], drops={t: WRONG for t in THINGS}),
      State("Work2/cabinet", tap=[sound("open"), state("Cabinet", 1)], drops={t: WRONG for t in THINGS}), layer=6)
# The junior at the boss's desk: 0 playing, 1 asking for a rematch after a blunder.
L.obj("Challenger", 380, -210,
      State("Work2/junior_shogi",
            tap=[sound("set"), state("Boss", 2), sound("s_OK"), wait(1.0), state("Boss", 0), state("Challenger", 1)]),
      State("Work2/junior_point", tap=[sound("s_OK"), state("Challenger", 0), sound("set"), state("Boss", 1)]),
      shown=False, layer=4)
# The boss: 0 working, 1 lost in the game, 2 winning, 3 looking up, 4 furious.
L.obj("Boss", 525, -210,
      State("Work2/boss_desk_work", tap=BOSS_LOOK, drops={t: BOSS_LOOK for t in THINGS}),
      State("Work2/boss_desk_chess", tap=[sound("question")]),
      State("Work2/boss_desk_chess_win"),
      State("Work2/boss_desk_angry"),
      State("Work2/boss_stand_angry"), layer=5)
L.exit_door(660, 560,
            tap=[if_state("Boss", 1,
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear29")],
                          caught("Work2/Result/fail29", 4, door_open=True))],
            drops={t: WRONG for t in THINGS})

L.texts(
    hints={
        "ja": "部長は将棋に目がない。一局始まれば盤から顔を上げない…はず。ただし相手がすぐ負けたら、部長はすぐ顔を上げるよ。",
        "en": "The boss is mad about shogi: once a game starts he won't look up from the board... unless his opponent loses in two moves.",
        "zh-Hans": "部长是个将棋迷，一开局就盯着棋盘不抬头……不过对手要是马上输了，他也会马上抬起头来哦。",
        "zh-Hant": "經理超愛將棋，一開局就盯著棋盤不抬頭……不過對手要是一下就輸了，他也會馬上抬起頭喔。",
        "ko": "부장님은 장기라면 사족을 못 써요. 한 판 시작하면 판에서 눈을 못 떼죠… 상대가 금방 져 버리지만 않는다면요.",
    },
    answers={
        "ja": "左の棚で将棋盤、右の戸棚で駒を取る。盤と駒を後輩にドラッグすると部長に一局挑む。対局中は後輩に触らず、そのままドアをタップ！",
        "en": "Take the board from the shelf on the left and the pieces from the cabinet on the right. Drag them onto the junior: he challenges the boss. Leave him to play and tap the door.",
        "zh-Hans": "从左边的架子拿将棋盘，从右边柜子拿棋子。把棋盘和棋子拖给后辈，他会去找部长下棋。别打扰后辈，直接点击门！",
        "zh-Hant": "從左邊架子拿將棋盤，從右邊櫃子拿棋子。把棋盤和棋子拖給後輩，他會去找經理下棋。別打擾後輩，直接點門！",
        "ko": "왼쪽 선반에서 장기판, 오른쪽 수납장에서 말을 꺼내요. 둘 다 후배에게 끌어다 놓으면 부장님께 한 판 도전해요. 후배는 건드리지 말고 문을 터치!",
    })
L.write()
