#pragma once

namespace VelmoEngine
{
struct SQueuedPopup;

// Orders queued popups by priority, higher first. A strict weak ordering, so sorting is defined;
// sorted stably, equal priorities keep their order of arrival.
class CPopupPriorityComparer
{
public:
    bool operator()(const SQueuedPopup& first, const SQueuedPopup& second) const;
};
}  // namespace VelmoEngine
