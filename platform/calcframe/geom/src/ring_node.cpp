/*
 * Links and unlinks nodes of a circular doubly linked list, where a removed node points to itself.
 */
#include "calcframe/ring_node.h"

Node* Node::insert(Node* node) {
    Node* after = next;
    node->next = after;
    node->prev = this;
    next = node;
    after->prev = node;
    return node;
}

Node* Node::remove() {
    prev->next = next;
    next->prev = prev;
    next = prev = this;
    return this;
}
