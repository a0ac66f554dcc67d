# Level 19: the boss loves having his picture taken. The camera from the drawer goes on the tripod, the boss
# is asked to pose, and the self-timer's flash leaves him seeing stars long enough to reach the door. The flash
# only dazzles him if he is posing in front of the lens.
from levelkit import *

L = Level("w2_19_photo", 19, "Work2/bg_office", "Work2/Select/stage19")
L.player("Work2/worker_stand")
L.item("Camera", "Work2/Item/camera")

WRONG = [sound("question")]
BOSS_LOOK = [sound("question"), state("Boss", 3), wait(0.8), state("Boss", 0)]
FLASH = [sound("camera"), show("Flash"), wait(0.15), hide("Flash")]
L.obj("Desk", -400, -210,
      State("Work2/desk_drawer", tap=[get("Camera"), state("Desk", 1), sound("open")], drops={"Camera": WRONG}),
      State("Work2/desk_drawer_open", tap=WRONG, drops={"Camera": WRONG}), layer=6)
L.obj("Plant", -200, -210, State("Work2/plant", tap=[sound("grass")], drops={"Camera": WRONG}), layer=6)
L.obj("Tripod", 250, -210,
      State("Work2/tripod", tap=WRONG, drops={"Camera": [remove("Camera"), sound("set"), state("Tripod", 1)]}),
      State("Work2/tripod_camera",
            tap=[sound("set"), wait(1.0), *FLASH,
                 if_state("Boss", 1, [state("Boss", 2)], [state("Boss", 3), wait(0.8), state("Boss", 0)])]),
      layer=5)
L.obj("Boss", 440, -210,
      State("Work2/boss_stand",
            tap=[if_state("Tripod", 1, [sound("joy"), state("Boss", 1)], BOSS_LOOK)],
            drops={"Camera": [sound("joy"), state("Boss", 1), wait(0.8), state("Boss", 0)]}),
      State("Work2/boss_pose_photo", tap=[sound("joy")]),
      State("Work2/boss_dazzled", tap=[sound("question")]),
      State("Work2/boss_notice"),
      State("Work2/boss_angry"), layer=6)
L.exit_door(655, 545,
            tap=[if_state("Boss", 2,
                          [*slip_out(), wait(1.0), clear("Work2/Result/clear19")],
                          caught("Work2/Result/fail19", 4, door_open=True))],
            drops={"Camera": WRONG},
            runner="Work2/worker_run", layer=3)
L.obj("Flash", 0, 0, State("Work2/flash"), shown=False, layer=0)
L.start = [tappable("Flash", False)]

L.texts(
    hints={
        "ja": "部長は写真に撮られるのが大好き。カメラの前でポーズを決めているときにフラッシュを浴びたら…目がチカチカするかも？",
        "en": "The boss loves having his photo taken. If a flash went off while he was posing right in front of the lens... he'd be seeing stars for a while.",
        "zh-Hans": "部长最爱拍照了。要是他对着镜头摆姿势时闪光灯一闪……估计会眼冒金星好一阵子？",
        "zh-Hant": "經理最愛拍照了。要是他對著鏡頭擺姿勢時閃光燈一閃……大概會眼冒金星好一陣子？",
        "ko": "부장님은 사진 찍히는 걸 정말 좋아해요. 카메라 앞에서 폼을 잡고 있을 때 플래시가 터지면… 눈앞이 번쩍번쩍하겠죠?",
    },
    answers={
        "ja": "左の机の引き出しからカメラを出し、右の三脚にドラッグ。部長をタップするとポーズを決める。三脚をタップしてセルフタイマー、フラッシュで部長の目がくらんだらドアをタップ！",
        "en": "Take the camera from the desk drawer on the left and drag it onto the tripod on the right. Tap the boss so he strikes a pose, then tap the tripod for the self-timer. Once the flash has dazzled him, tap the door.",
        "zh-Hans": "从左边桌子的抽屉里拿出相机，拖到右边的三脚架上。点一下部长，他就会摆好姿势。再点三脚架启动自拍定时，闪光灯晃得部长眼花时点击门！",
        "zh-Hant": "從左邊桌子的抽屜拿出相機，拖到右邊的三腳架上。點一下經理，他就會擺好姿勢。再點三腳架啟動自拍計時，閃光燈閃得經理眼花時點門！",
        "ko": "왼쪽 책상 서랍에서 카메라를 꺼내 오른쪽 삼각대에 끌어다 놓으세요. 부장님을 터치하면 포즈를 잡아요. 삼각대를 터치해 셀프 타이머를 켜고, 플래시에 부장님 눈이 부신 사이에 문을 터치!",
    })
L.write()
