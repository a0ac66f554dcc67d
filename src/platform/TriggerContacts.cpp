// Trigger contacts by separating-axis tests over rotated rectangles.
#include "platform/TriggerContacts.hpp"

#include <algorithm>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"

namespace {

void Project(const Vec2 corners[4], Vec2 axis, float& lo, float& hi) {
    // The axis need not have length 1: both shapes are projected on the same axis, so its length
    // scales both ranges alike and does not change their order.
    lo = hi = corners[0].x * axis.x + corners[0].y * axis.y;
    for (int i = 1; i < 4; ++i) {
        const float d = corners[i].x * axis.x + corners[i].y * axis.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

bool Overlap(const Vec2 a[4], const Vec2 b[4]) {
    const Vec2* shapes[2] = {a, b};
    for (const Vec2* s : shapes) {
        // Two neighbouring edges are enough, as the opposite sides of a rectangle are parallel.
        // This relies on the corners being listed in order around the outline.
        for (int i = 0; i < 2; ++i) {
            const Vec2 edge = s[i + 1] - s[i];
            const Vec2 axis{-edge.y, edge.x};
            // An edge without length gives no direction. All projections on it would be 0, and the
            // test below would wrongly find a gap.
            if (axis.x == 0 && axis.y == 0) continue;
            float alo, ahi, blo, bhi;
            Project(a, axis, alo, ahi);
            Project(b, axis, blo, bhi);
            // One axis with a gap proves the shapes apart. Touching counts as apart: ranges 0 to 1
            // and 1 to 2 give no contact.
            if (ahi <= blo || bhi <= alo) return false;
        }
    }
    return true;
}

}  // namespace

void Collider2D::OnEnable() { gameObject().engine().triggers().Add(this); }
void Collider2D::OnDisable() { gameObject().engine().triggers().Remove(this); }

void Collider2D::Fields(FieldVisitor& f) {
    f.Field("offset", offset);
    f.Field("size", size);
}

void Collider2D::Corners(Vec2 out[4]) const {
    const RectTransform& t = gameObject().transform;
    const Vec2 lo = t.RectMin(), hi = t.RectMax();
    Vec2 center{(lo.x + hi.x) * 0.5f + offset.x, (lo.y + hi.y) * 0.5f + offset.y};
    // When neither side of the size is above 0, the collider covers the object's own rectangle.
    // One positive side is enough for both to come from the size.
    const Vec2 half = (size.x > 0 || size.y > 0) ? size * 0.5f : (hi - lo) * 0.5f;
    const Affine2 m = t.WorldMatrix();
    // The offset and size are applied before the matrix, so they turn and scale with the object.
    // The corners go around the outline, as Overlap needs.
    out[0] = m.Apply({center.x - half.x, center.y - half.y});
    out[1] = m.Apply({center.x + half.x, center.y - half.y});
    out[2] = m.Apply({center.x + half.x, center.y + half.y});
    out[3] = m.Apply({center.x - half.x, center.y + half.y});
}

void TriggerContacts::Add(Collider2D* collider) {
    // A collider listed twice would be tested against itself.
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void TriggerContacts::Remove(Collider2D* collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
    std::vector<Pair> ended;
    for (const Pair& p : contacts_)
        if (p.first == collider || p.second == collider) ended.push_back(p);
    // The pairs leave the held contacts before any call is made, so a handler that removes the
    // same collider again cannot cause a second exit.
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Pair& p) { return p.first == collider || p.second == collider; }),
                    contacts_.end());
    for (const Pair& p : ended) Notify(p.first, p.second, false);
}

void TriggerContacts::Notify(Collider2D* a, Collider2D* b, bool enter) {
    for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        GameObject& owner = self->gameObject();
        // Indexed, with the size read each round, because a handler may add components to its own
        // object. The active check also comes right before each call, since an earlier handler may
        // have disabled the component.
        for (size_t i = 0; i < owner.components().size(); ++i) {
            Component* c = owner.components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (enter) {
                c->OnTriggerEnter2D(*other);
            } else {
                c->OnTriggerExit2D(*other);
            }
        }
    }
}

void TriggerContacts::Step() {
    current_.clear();
    Vec2 a[4], b[4];
    for (size_t i = 0; i < colliders_.size(); ++i) {
        colliders_[i]->Corners(a);
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            colliders_[j]->Corners(b);
            if (!Overlap(a, b)) continue;
            Collider2D* x = colliders_[i];
            Collider2D* y = colliders_[j];
            // The lower address goes first, so a pair has one form whatever the order of the
            // colliders in the list.
            current_.emplace_back(std::min(x, y), std::max(x, y));
        }
    }
    // The set differences and the binary search below need sorted input. The held contacts stay
    // sorted because erasing keeps the order and new pairs are inserted at their place.
    std::sort(current_.begin(), current_.end());
    changes_.clear();
    // With held contacts AB and AC and current ones AC and BC, the changes become AB, then BC. The
    // count taken between the two steps is 1, so AB is an exit and BC an enter.
    std::set_difference(contacts_.begin(), contacts_.end(), current_.begin(), current_.end(), std::back_inserter(changes_));
    const size_t exits = changes_.size();
    std::set_difference(current_.begin(), current_.end(), contacts_.begin(), contacts_.end(), std::back_inserter(changes_));
    // Exits first, then enters. Calls may move, enable or disable colliders: a contact is held only once
    // its enter has been sent, so a collider disabled by an earlier call exits exactly what it entered.
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Pair& p) { return !std::binary_search(current_.begin(), current_.end(), p); }),
                    contacts_.end());
    // Looks only at the address, without using the object, so it also works for a collider that an
    // earlier call removed.
    auto live = [&](const Collider2D* c) { return std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end(); };
    for (size_t i = 0; i < changes_.size(); ++i) {
        const Pair p = changes_[i];
        if (i < exits) {
            Notify(p.first, p.second, false);
        } else if (live(p.first) && live(p.second)) {
            // Recorded before the call, so that Remove finds the pair and sends its exit if the
            // handler disables one of the two.
            contacts_.insert(std::lower_bound(contacts_.begin(), contacts_.end(), p), p);
            Notify(p.first, p.second, true);
        }
    }
}
