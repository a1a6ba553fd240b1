#pragma once
// A node of a doubly linked ring; a new node is a ring of one.

#include "calcframe_export.h"

struct CALCFRAME_EXPORT Node {
    Node* next;
    Node* prev;

    Node() : next(this), prev(this) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // Links `node` (a ring of one) into this ring right after this node;
    // returns it.
    Node* insert(Node* node);
    // Unlinks this node from its ring, leaving it a ring of one; returns it.
    Node* remove();
};
