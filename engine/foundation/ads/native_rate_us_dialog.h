#pragma once

#include "platform/object/component.h"
#include "platform/services/review_dialog.h"

namespace VelmoEngine
{
// The store's native review dialog. The game has no review flow of its own yet, so the desktop's
// dialog only records the request and answers at once that nothing is known.
class CNativeRateUsDialog : public Platform::CComponent
{
public:
    // onComplete (may be empty) hears whether a review was made, or none.
    void TryShow(Platform::IReviewDialog::CompleteHandler onComplete);
};
}  // namespace VelmoEngine
