#pragma once

#include <functional>
#include <optional>

namespace Platform
{
// The store's native review dialog.
class IReviewDialog
{
public:
    // Whether the review was made, or none when the store does not tell.
    using CompleteHandler = std::function<void(std::optional<bool> reviewed)>;

    virtual ~IReviewDialog() = default;
    // onComplete may be empty.
    virtual void Show(CompleteHandler onComplete) = 0;
};
}  // namespace Platform
