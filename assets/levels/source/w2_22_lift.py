# Level 22: the lift is the way down, but the boss is riding up in it. Hidden behind the tall ficus, the worker
# calls the lift: the boss steps out, walks over to chat with the guard at the stairs, and leaves the open
# lift behind him. Called in plain sight, the lift opens onto the boss's face.
from levelkit import *

L = Level("w2_22_lift", 22, "Work2/bg_corridor", "Work2/Select/stage22")
L.player("Work2/worker_stand")

WRONG = [sound("question")]
ARRIVE = [sound("set"), wait(1.2), sound("open"), state("Elevator", 1), show("Boss"), wait(0.4),
          if_state("Plant", 1,
                   [state("Boss", 1), move_to("Boss", 280, -210, 1.6), wait(1.6), state("Boss", 2), state("Guard", 1),
                    state("Elevator", 2)],
                   [state("Boss", 3), sound("bossAwake"), shake(), wait(1.0), fail("Work2/Result/fail22")])]
L.obj("Elevator", -380, -210,
      State("Work2/elevator_shut", tap=ARRIVE),
      State("Work2/elevator_open"),
      State("Work2/elevator_open",
            tap=[fix_screen(), show_player(), state("Plant", 0), hide_player(), show("Rider"), move_by("Rider", -60, 20, 0.6),
                 wait(0.6), hide("Rider"), state("Elevator", 0), sound("set"), wait(0.8), clear("Work2/Result/clear22")]),
      layer=7)
L.obj("Plant", -200, -210,
      State("Work2/big_plant", tap=[hide_player(), sound("grass"), state("Plant", 1)]),
      State("Work2/big_plant_hiding", tap=[sound("grass"), state("Plant", 0), show_player()]), layer=5, size=(85, 85))
L.obj("Boss", -380, -210,
      State("Work2/boss_stand"),
      State("Work2/boss_walk1", "Work2/boss_walk2", seconds=0.3),
      State("Work2/boss_back", tap=[sound("question")]),
      State("Work2/boss_angry"), shown=False, layer=6)
L.obj("Guard", 450, -210,
      State("Work2/guard_stand", tap=[sound("question"), state("Guard", 2), wait(0.8), state("Guard", 0)]),
      State("Work2/guard_stand", tap=[sound("question")]),
      State("Work2/guard_stop"), layer=5)
L.obj("Stairs", 640, -210,
      State("Work2/stairs_door", tap=[sound("policeStop"), state("Guard", 2), shake(), wait(0.8),
                                      if_state("Boss", 2, [state("Guard", 1)], [state("Guard", 0)])]), layer=7)
L.obj("Rider", -380, -220, State("Work2/worker_back_walk1"), shown=False, layer=6)

L.texts(
    hints={
        "ja": "エレベーターで下に降りたいけど、ちょうど部長が上がってくるところ！ドアが開いた瞬間に見つからない場所はないかな？",
        "en": "You want to take the lift down, but the boss is on his way up in it! Is there somewhere to stay out of sight for the moment the doors open?",
        "zh-Hans": "想坐电梯下楼，偏偏部长正坐电梯上来！电梯门打开的那一刻，有没有地方能躲一躲？",
        "zh-Hant": "想搭電梯下樓，偏偏經理正搭電梯上來！電梯門打開的那一刻，有沒有地方可以躲一下？",
        "ko": "엘리베이터로 내려가고 싶은데 마침 부장님이 타고 올라오는 중! 문이 열리는 순간 안 들킬 곳은 없을까요?",
    },
    answers={
        "ja": "先に大きな観葉植物をタップして裏に隠れ、それからエレベーターをタップ。降りてきた部長が警備員と話しこんだら、もう一度エレベーターをタップ！",
        "en": "First tap the tall plant to hide behind it, then tap the lift. The boss steps out and wanders off to chat with the guard; tap the lift again and ride down.",
        "zh-Hans": "先点大盆栽躲到后面，再点电梯。部长出来后去找保安聊天，这时再点一次电梯就能下楼了！",
        "zh-Hant": "先點大盆栽躲到後面，再點電梯。經理出來後跑去找警衛聊天，這時再點一次電梯就能下樓了！",
        "ko": "먼저 큰 화분을 터치해 뒤에 숨고, 그다음 엘리베이터를 터치하세요. 내린 부장님이 경비원과 수다를 떨기 시작하면 엘리베이터를 한 번 더 터치!",
    })
L.write()
