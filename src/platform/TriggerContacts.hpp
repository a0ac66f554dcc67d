// 2D trigger contacts: rectangle colliders whose owners get enter and exit calls when they start or
// stop overlapping.
#pragma once
#include <utility>
#include <vector>

#include "platform/Component.hpp"

class Collider2D : public Component {
public:
    static constexpr std::string_view kTypeName = "Collider2D";
    std::string_view TypeName() const override { return kTypeName; }

    Vec2 offset;  // from the rectangle's centre
    Vec2 size;    // zero: the object's rectangle
    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

    // The four canvas corners of the collider.
    void Corners(Vec2 out[4]) const;
};

class TriggerContacts {
public:
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);  // sends exits for its current contacts
    // Compares overlaps with the previous check and sends enter and exit calls.
    void Step();
    size_t contactCount() const { return contacts_.size(); }

private:
    using Pair = std::pair<Collider2D*, Collider2D*>;
    static void Notify(Collider2D* a, Collider2D* b, bool enter);
    std::vector<Collider2D*> colliders_;
    std::vector<Pair> contacts_;
    std::vector<Pair> current_;
    std::vector<Pair> changes_;
};
