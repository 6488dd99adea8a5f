#pragma once

#include <functional>
#include <utility>

#include <glm/glm.hpp>

namespace Grindvale
{
// Base of a scroll list's row data: where the row lies in the scroll content and the row object bound
// to it while it is in view.
template <typename TObject>
class CUiSimplePooledScrollRectData
{
public:
    using ReturnAction = std::function<void(TObject*)>;

    virtual ~CUiSimplePooledScrollRectData() = default;

    // Binds the object (or none) and moves it to the row's position.
    virtual void Set(TObject* poolObject)
    {
        ActualObject = poolObject;
        RefreshPosition();
    }
    // The base rule: strictly inside the bounds in x and y; z is ignored.
    virtual bool ShouldBeVisible(const glm::vec3& boundsMin, const glm::vec3& boundsMax) const
    {
        return boundsMin.x < Position.x && Position.x < boundsMax.x && boundsMin.y < Position.y &&
               Position.y < boundsMax.y;
    }

    void SetAsUsed(TObject* object, ReturnAction onReturn)
    {
        returnAction = std::move(onReturn);
        Set(object);
    }
    void SetPosition(float x, float y, float z) { SetPosition(glm::vec3(x, y, z)); }
    void SetPosition(const glm::vec3& position)
    {
        Position = position;
        RefreshPosition();
    }
    void SetPositionY(float y) { SetPosition(glm::vec3(Position.x, y, 0.0f)); }
    void MovePositionY(float delta) { SetPosition(glm::vec3(Position.x, Position.y + delta, 0.0f)); }
    void RefreshPosition()
    {
        if (ActualObject != nullptr)
            ActualObject->SetLocalPosition(Position);
    }
    // Gives the bound object back.
    void Destroy()
    {
        if (ActualObject != nullptr && returnAction)
            returnAction(ActualObject);
        ActualObject = nullptr;
        returnAction = {};
    }

    TObject* ActualObject = nullptr;
    glm::vec3 Position{0.0f};

private:
    ReturnAction returnAction;
};
}  // namespace Grindvale
