#pragma once

namespace Pexora
{
// Takes what an open menu gives over more than one press: the rows or carts of a menu, each with a
// button of its own.
class IAutoplayTaker
{
public:
    // Presses the next thing to take, or waits for the last press to be answered; false once nothing
    // more is to be taken this time the menu is open. first: the first call since it opened.
    virtual bool TakeNext(bool first) = 0;

protected:
    ~IAutoplayTaker() = default;
};
}  // namespace Pexora
