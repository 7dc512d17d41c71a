/*
 * Claims the single instance on creation and lets a second copy stay.
 */
#include "ui/tutorials/tutorial_progress_mobile.h"

namespace game {

DESCRIBE(TutorialProgressMobile, StepTutorial);

void TutorialProgressMobile::OnCreate() { ClaimInstance(SecondCopy::Stay); }

}  // namespace game
