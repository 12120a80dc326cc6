/*
 * Passes animation events on to the cat's face by comparing the event's name with six fixed ones.
 */
#include "game/view/cat/CatFaceAnimationHandler.h"

#include "engine/assets/Fields.h"

namespace saltpaw {

void CatFaceAnimationHandler::Describe(Fields& fields) {
    fields("facialExpression", facialExpression);
}

void CatFaceAnimationHandler::OnAnimationEvent(std::string_view name, std::string_view /*argument*/) {
    // Other names are ignored without a log entry, so a clip may carry events meant for other
    // listeners. Joy has no event here.
    if (name == "UpdateFaceIdle") UpdateFaceIdle();
    if (name == "UpdateFaceSad") UpdateFaceSad();
    if (name == "UpdateFaceAngry") UpdateFaceAngry();
    if (name == "UpdateFaceCold") UpdateFaceCold();
    if (name == "UpdateFaceSleep") UpdateFaceSleep();
    if (name == "UpdateFaceSurprise") UpdateFaceSurprise();
}

void CatFaceAnimationHandler::UpdateFace(CatFaceType faceType) {
    if (facialExpression) facialExpression->UpdateFace(faceType);
}

}  // namespace saltpaw
