#include "platform/core/disposable.h"

namespace atelier {

void CompositeDisposable::add(Disposable item) {
    if (disposed_) {
        item.dispose();
        return;
    }
    items_.push_back(std::move(item));
}

void CompositeDisposable::clear() {
    // A release action may add to or clear this collection again (a routine clearing its owner):
    // take the items out first so that the vector is never touched while it is being walked.
    std::vector<Disposable> taken;
    taken.swap(items_);
    for (auto& item : taken) item.dispose();
}

void CompositeDisposable::dispose() {
    disposed_ = true;
    clear();
}

}  // namespace atelier
