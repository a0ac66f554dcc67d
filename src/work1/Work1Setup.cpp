// The Work 1 component types: the stage screen, the inventory, sound, hints and the stage scripts.
#include "work1/Work1Setup.hpp"

#include "platform/ComponentTypes.hpp"
#include "work1/AudioManager.hpp"
#include "work1/DragItemCont.hpp"
#include "work1/HintManager.hpp"
#include "work1/ItemlistManager.hpp"
#include "work1/Stage0Manager.hpp"
#include "work1/Stage1Manager.hpp"
#include "work1/Stage2Manager.hpp"
#include "work1/Stage3Manager.hpp"
#include "work1/Stage4Manager.hpp"
#include "work1/Stage5Manager.hpp"
#include "work1/Stage6Manager.hpp"
#include "work1/Stage7Manager.hpp"
#include "work1/Stage8Manager.hpp"
#include "work1/Stage16Manager.hpp"
#include "work1/EndingLocalize.hpp"
#include "work1/EndingManager.hpp"
#include "work1/FooterAreaManager.hpp"
#include "work1/ItemLibraryManager.hpp"
#include "work1/OpeningManager.hpp"
#include "work1/PictureLibraryManager.hpp"
#include "work1/RequestReview.hpp"
#include "work1/Stage18Manager.hpp"
#include "work1/Stage19Manager.hpp"
#include "work1/Stage20Manager.hpp"
#include "work1/Stage21Manager.hpp"
#include "work1/Stage22Manager.hpp"
#include "work1/Stage23Manager.hpp"
#include "work1/Stage24Manager.hpp"
#include "work1/Stage10Manager.hpp"
#include "work1/Stage11Manager.hpp"
#include "work1/Stage12Manager.hpp"
#include "work1/Stage13Manager.hpp"
#include "work1/Stage14Manager.hpp"
#include "work1/Stage15Manager.hpp"
#include "work1/Stage17Manager.hpp"
#include "work1/Stage9Manager.hpp"
#include "work1/StageNoManager.hpp"
#include "work1/StageSelectManager.hpp"
#include "work1/TutorialManager.hpp"
#include "work1/UIManager.hpp"

// Calls the static Register of each Work 1 component, which makes the type and its bound
// operations known to the engine by name. UIManager::Register shows the pattern: it registers the
// class with ComponentTypes and then binds its button handlers to strings. Scenes refer to
// components by these names, so run this before loading a Work 1 scene. A new component needs its
// include above and one call in this list.
void RegisterWork1Types() {
    UIManager::Register();
    StageNoManager::Register();
    HintManager::Register();
    DragItemCont::Register();
    ItemlistManager::Register();
    AudioManager::Register();
    Stage0Manager::Register();
    Stage1Manager::Register();
    Stage2Manager::Register();
    Stage3Manager::Register();
    Stage4Manager::Register();
    Stage5Manager::Register();
    Stage6Manager::Register();
    Stage7Manager::Register();
    Stage8Manager::Register();
    // The stage scripts are not in numeric order: 0 to 8 come first, then 16, 18 to 24, 9 to 15
    // and 17. Together they cover 0 to 24, so search the whole list before adding one.
    Stage16Manager::Register();
    StageSelectManager::Register();
    // Registers under "Work1TutorialManager" and not the class name, which keeps it apart from the
    // Work 2 guide.
    TutorialManager::Register();
    PictureLibraryManager::Register();
    ItemLibraryManager::Register();
    FooterAreaManager::Register();
    OpeningManager::Register();
    EndingManager::Register();
    EndingLocalize::Register();
    RequestReview::Register();
    Stage18Manager::Register();
    Stage19Manager::Register();
    Stage20Manager::Register();
    Stage21Manager::Register();
    Stage22Manager::Register();
    Stage23Manager::Register();
    Stage24Manager::Register();
    Stage9Manager::Register();
    Stage10Manager::Register();
    Stage11Manager::Register();
    Stage12Manager::Register();
    Stage13Manager::Register();
    Stage14Manager::Register();
    Stage15Manager::Register();
    Stage17Manager::Register();
}
