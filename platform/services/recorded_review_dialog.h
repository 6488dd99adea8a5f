#pragma once

#include "platform/services/review_dialog.h"

namespace Platform
{
// The review dialog of a desktop build, which has no store to review in: each request is only
// counted and answered at once with no outcome.
class CRecordedReviewDialog final : public IReviewDialog
{
public:
    void Show(CompleteHandler onComplete) override
    {
        ++m_requests;
        if (onComplete)
            onComplete(std::nullopt);
    }

    int Requests() const { return m_requests; }

private:
    int m_requests = 0;
};
}  // namespace Platform
