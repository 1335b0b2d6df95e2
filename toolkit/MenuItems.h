#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "toolkit/OptionMenu.h"

namespace duebook {

class Console;

// What a menu does once the chosen item's action is over: shows itself again, or hands back to
// its caller.
enum class MenuNext { kShowAgain, kLeave };

// An action that returns nothing: the menu shows again after it.
template <class F>
concept PlainAction = std::invocable<F&> && std::is_void_v<std::invoke_result_t<F&>>;
// An action that says itself what follows.
template <class F>
concept ActionSayingNext = std::invocable<F&> && std::same_as<std::invoke_result_t<F&>, MenuNext>;

// What choosing an item does. It converts from either kind of action, so that an item reads
// {text, action}.
class MenuAction {
 public:
  template <PlainAction F>
  MenuAction(F action)
      : run_([action = std::move(action)]() mutable {
          action();
          return MenuNext::kShowAgain;
        }) {}

  template <ActionSayingNext F>
  MenuAction(F action) : run_(std::move(action)) {}

  MenuNext operator()() const { return run_(); }

 private:
  std::function<MenuNext()> run_;
};

// The action of an item that only leaves the menu.
inline MenuNext LeaveMenu() {
  return MenuNext::kLeave;
}

// One item of a menu: its text beside what choosing it does.
struct MenuItem {
  std::string_view text;
  MenuAction action;
};

// The number of items of a menu that the option menu can show. A menu of more does not build.
template <std::size_t N>
concept MenuLength = N >= 1 && N <= kMostMenuItems;

// The option menu over the items' texts, in their order, then the chosen item's action; returns
// what the action says follows.
template <std::size_t N>
MenuNext RunMenu(Console& console, OptionMenu& menu, bool colourOn,
                 const MenuItem (&items)[N]) requires MenuLength<N> {
  menu.menuItemCount = static_cast<int>(N);
  for (std::size_t i = 0; i < N; ++i) menu.menuItems[i + 1] = items[i].text;
  RunOptionMenu(console, menu, colourOn);
  return items[static_cast<std::size_t>(menu.menuChoice) - 1].action();
}

}  // namespace duebook
