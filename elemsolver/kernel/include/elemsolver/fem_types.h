#pragma once
// Type tags of the persistent model objects and the kinds of support of one
// node freedom.

// The 32-bit tag that opens every object's file record. Element and
// element-load classes of the element libraries carry tags of their own
// (a load class takes its element's tag plus 1 to 4).
enum FEM_OBJ_TYPE : int {
    FEM_TYPE_SUPER_ELEMENT = 1,
    FEM_TYPE_OBJECT = 10,
    FEM_TYPE_COORDINATE = 11,
    FEM_TYPE_NODE_LOAD = 12,
    FEM_TYPE_ELEMENT_LOAD = 13,
    FEM_TYPE_NODE = 14,
    FEM_TYPE_ELEMENT = 15,
    FEM_TYPE_ZHUCONG = 16,
};

// Support of one node freedom; a larger kind overrides a smaller one.
enum FEM_YUESHU : int {
    YUESHU_FREE = 0,
    YUESHU_SPRING = 1,      // value: spring stiffness to ground
    YUESHU_FIXED = 2,       // the freedom gets no equation
    YUESHU_GIVEN_DISP = 3,  // value: the prescribed displacement
};

// Freedoms of a node at most (Ux, Uy, Uz, Rx, Ry, Rz).
inline constexpr int kFemMaxNodeFreedoms = 6;
