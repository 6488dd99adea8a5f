#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/interface/scroll_list/ui_simple_pool.h"
#include "game/interface/scroll_list/ui_simple_pooled_scroll_rect_data.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Grindvale
{
// A scroll list that keeps only the rows in view alive: each row of data has a place in the scroll
// content, and pooled row objects are bound to the rows inside the viewport and given back when they
// leave it. Sits beside the scroll view; each list derives its own handler.
template <typename TObject, typename TData>
class CUiSimplePooledScrollRect : public Platform::CComponent
{
    static_assert(std::is_base_of_v<CUiSimplePooledScrollRectData<TObject>, TData>,
                  "row data derives from CUiSimplePooledScrollRectData");

public:
    // Designer data: makes one row object under the scroll content.
    typename CUiSimplePool<TObject>::Template Template;

    // The list is kept by its owner, who may change it and repaint; preloadInstances objects are made
    // at once.
    void Init(std::vector<TData>* rows, int preloadInstances)
    {
        if (scrollRect == nullptr)
        {
            scrollRect = Object().template GetComponent<Platform::CScrollRect>();
            if (scrollRect != nullptr)
                valueChangedListener =
                    scrollRect->OnValueChanged().AddListener([this](glm::vec2) { Repaint(); });
        }
        data = rows;
        Platform::CRectTransform* content = ScrollRect() != nullptr ? ScrollRect()->Content() : nullptr;
        pool = std::make_unique<CUiSimplePool<TObject>>(
            Template, content != nullptr ? &content->Object() : &Object(), preloadInstances);
    }

    void SetActive(bool state)
    {
        active = state;
        Repaint();
    }

    void Repaint()
    {
        if (data == nullptr || pool == nullptr)
            return;
        const std::optional<std::pair<glm::vec3, glm::vec3>> bounds = ViewBounds();
        for (TData& row : *data)
        {
            const bool visible = active && bounds && row.ShouldBeVisible(bounds->first, bounds->second);
            if (visible && row.ActualObject == nullptr)
            {
                if (TObject* object = pool->Get())
                    row.SetAsUsed(object, [pool = pool.get()](TObject* item) { pool->Return(item); });
            }
            else if (!visible && row.ActualObject != nullptr)
            {
                pool->Return(row.ActualObject);
                row.SetAsUsed(nullptr, {});
            }
        }
    }

    TObject* GetFirstActive() const
    {
        if (data != nullptr)
            for (const TData& row : *data)
                if (row.ActualObject != nullptr)
                    return row.ActualObject;
        return nullptr;
    }

    // Appends to out (cleared first), so a warm caller allocates nothing.
    void GetAllActive(std::vector<TObject*>& out) const
    {
        out.clear();
        if (data != nullptr)
            for (const TData& row : *data)
                if (row.ActualObject != nullptr)
                    out.push_back(row.ActualObject);
    }

    virtual void Dispose()
    {
        // The scroll view beside it may be torn down first.
        if (Platform::CScrollRect* scroll = scrollRect.Get(); scroll != nullptr && valueChangedListener >= 0)
            scroll->OnValueChanged().RemoveListener(valueChangedListener);
        valueChangedListener = -1;
    }

    Platform::CScrollRect* ScrollRect() const { return scrollRect.Get(); }
    bool IsActive() const { return active; }
    const CUiSimplePool<TObject>* Pool() const { return pool.get(); }

protected:
    void OnTeardown() override { Dispose(); }

private:
    // The scroll view's rectangle in the content's local units.
    std::optional<std::pair<glm::vec3, glm::vec3>> ViewBounds() const
    {
        Platform::CScrollRect* scroll = ScrollRect();
        Platform::CRectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
        if (content == nullptr)
            return std::nullopt;
        const Platform::CRectTransform& view = Platform::CRectTransform::Of(scroll->Object());
        const glm::mat4 toContent = glm::inverse(content->LocalToCanvas()) * view.LocalToCanvas();
        const Platform::SRect& rect = view.Rect();
        const glm::vec3 a(toContent * glm::vec4(rect.Min, 0.0f, 1.0f));
        const glm::vec3 b(toContent * glm::vec4(rect.Max, 0.0f, 1.0f));
        return std::pair{glm::min(a, b), glm::max(a, b)};
    }

    Platform::CHandle<Platform::CScrollRect> scrollRect;
    bool initialized = false;
    int valueChangedListener = -1;
    std::vector<TData>* data = nullptr;
    std::unique_ptr<CUiSimplePool<TObject>> pool;
    bool active = false;
};
}  // namespace Grindvale
