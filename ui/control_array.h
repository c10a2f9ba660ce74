#pragma once

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/container.h"

namespace ui {

// A control array: element 0 is the design template (usually hidden); elements 1 and up are
// loaded at run time and take the template's properties. Element i is named "<name>_<i>".
// T needs a (Container&, std::string) constructor and copy_properties_from(const T&).
template <class T>
class ControlArray {
 public:
  ControlArray(Container& container, std::string name) : container_(container), name_(name) {
    elements_[0] = std::make_unique<T>(container_, name_ + "_0");
  }

  const std::string& name() const { return name_; }
  T& operator[](int index) { return *elements_.at(index); }
  const T& operator[](int index) const { return *elements_.at(index); }
  bool exists(int index) const { return elements_.count(index) != 0; }
  // Highest index loaded (0 when only the template exists).
  int upper_bound() const { return elements_.rbegin()->first; }
  // Every element loaded, the template first.
  std::vector<const T*> elements() const {
    std::vector<const T*> all;
    for (const auto& [index, element] : elements_) all.push_back(element.get());
    return all;
  }

  // Creates element index from the template, hidden, unless it exists already.
  T& load(int index) {
    auto& slot = elements_[index];
    if (!slot) {
      slot = std::make_unique<T>(container_, name_ + "_" + std::to_string(index));
      // Hidden first: a control set up while hidden shows its properties in one pass.
      slot->hide();
      slot->copy_properties_from(*elements_[0]);
      // Tab goes through the array in the order of its indexes.
      auto before = elements_.find(index);
      if (before != elements_.begin()) slot->follow_in_tab_order(*std::prev(before)->second);
      if (click_) bind_click(index);
    }
    return *slot;
  }
  void unload(int index) {
    if (index != 0) elements_.erase(index);
  }

  // One click handler for all the elements, told the element's index.
  void on_click(std::function<void(int index)> handler) {
    click_ = std::move(handler);
    for (auto& [index, element] : elements_) bind_click(index);
  }

 private:
  // Lines and other controls without clicks make arrays too.
  void bind_click(int index) {
    if constexpr (requires(T & t) { t.on_click(std::function<void()>{}); })
      elements_[index]->on_click([this, index] { click_(index); });
  }

  Container& container_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
  std::function<void(int)> click_;
};

}  // namespace ui
