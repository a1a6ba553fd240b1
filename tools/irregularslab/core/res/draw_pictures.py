# Draws the tool's pictures: the explanations of the quick coordinate input
# (160, 161), the input page's picture (142) and the icon (141). Run in this
# folder with the system Python (matplotlib); the PNG files are committed.
import math
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from matplotlib.font_manager import FontProperties

font = FontProperties(family="WenQuanYi Micro Hei", size=9)
small = FontProperties(family="WenQuanYi Micro Hei", size=8)

def canvas():
    fig = plt.figure(figsize=(3.66, 2.62), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_xlim(-0.8, 6.2)
    ax.set_ylim(-1.3, 4.0)
    ax.set_aspect("equal")
    ax.axis("off")
    return fig, ax

corners = [(0, 0), (3, 0), (4, 1.5), (2, 3), (0, 2)]
def outline(ax):
    xs = [c[0] for c in corners] + [corners[0][0]]
    ys = [c[1] for c in corners] + [corners[0][1]]
    ax.plot(xs, ys, color="#1f5fbf", lw=1.6)
    for i, (x, y) in enumerate(corners):
        ax.plot(x, y, "o", color="#c03020", ms=3)
        ax.text(x + 0.08, y + 0.1, str(i + 1), fontproperties=small, color="#c03020")

# Relative input: steps dx and dy from corner to corner.
fig, ax = canvas()
outline(ax)
ax.annotate("", xy=(0, 0), xytext=(-0.6, -0.6), arrowprops=dict(arrowstyle="->", lw=0.8))
ax.text(-0.75, -0.95, "起点(x0,y0)", fontproperties=small)
for (x0, y0), (x1, y1) in zip(corners[:-1], corners[1:]):
    ax.plot([x0, x1], [y0, y0], ls="--", lw=0.7, color="gray")
    ax.plot([x1, x1], [y0, y1], ls="--", lw=0.7, color="gray")
ax.text(1.3, -0.35, "dx1", fontproperties=small)
ax.text(4.1, 0.6, "dy2", fontproperties=small)
ax.text(3.3, 2.45, "dx3", fontproperties=small)
ax.text(4.3, 3.55, "dx序列: 3 1 -2 -2", fontproperties=font, ha="right")
ax.text(4.3, 3.15, "dy序列: 0 1.5 1.5 -1", fontproperties=font, ha="right")
ax.text(4.6, -0.9, "相对坐标", fontproperties=font, color="#1f5fbf")
fig.savefig("160.png")

# Polar input: edge lengths, the first edge's direction, interior angles.
fig, ax = canvas()
outline(ax)
def label(p, q, text):
    ax.text((p[0] + q[0]) / 2 + 0.05, (p[1] + q[1]) / 2 - 0.3, text, fontproperties=small)
label(corners[0], corners[1], "L1")
label(corners[1], corners[2], "L2")
label(corners[2], corners[3], "L3")
label(corners[3], corners[4], "L4")
ax.add_patch(matplotlib.patches.Arc((0, 0), 0.8, 0.8, theta1=0, theta2=0, color="k"))
ax.plot([0, 0.9], [0, 0], color="gray", lw=0.7, ls="--")
ax.text(0.15, 0.12, "α0", fontproperties=small)
a = math.degrees(math.atan2(1.5, 1.0))
ax.add_patch(matplotlib.patches.Arc((3, 0), 0.9, 0.9, theta1=a, theta2=180, color="k", lw=0.8))
ax.text(2.6, 0.3, "β1", fontproperties=small)
ax.text(5.9, 3.55, "边长序列: L1 L2 L3 L4", fontproperties=font, ha="right")
ax.text(5.9, 3.15, "角度序列: α0 β1 β2 β3", fontproperties=font, ha="right")
ax.text(4.6, -0.9, "极坐标", fontproperties=font, color="#1f5fbf")
ax.text(-0.75, -0.95, "α0:始边方向  β:相邻边内角", fontproperties=small)
fig.savefig("161.png")

# 142: the input page's picture, a slab with openings, a local uniform
# load, a concentrated and a line load; as large as the inside of its
# sunken frame on the page (148 x 74 units at the ten-point base: 270 x 127
# pixels), since a picture is shown unscaled.
fig = plt.figure(figsize=(2.70, 1.27), dpi=100)
ax = fig.add_axes([0, 0, 1, 1])
ax.set_xlim(-0.5, 10.5)
ax.set_ylim(-0.6, 5.2)
ax.set_aspect("equal")
ax.axis("off")
slab = [(0, 0), (8, 0), (9.5, 2.3), (8, 4.6), (0, 4.6), (0, 0)]
ax.fill([p[0] for p in slab], [p[1] for p in slab], color="#dde8f5")
ax.plot([p[0] for p in slab], [p[1] for p in slab], color="#1f5fbf", lw=1.5)
for x0, y0 in [(1.2, 2.6), (5.6, 0.8)]:
    hole = [(x0, y0), (x0 + 1.3, y0), (x0 + 1.3, y0 + 1.1), (x0, y0 + 1.1), (x0, y0)]
    ax.fill([p[0] for p in hole], [p[1] for p in hole], color="white")
    ax.plot([p[0] for p in hole], [p[1] for p in hole], color="#1f5fbf", lw=1.0)
area = [(3.2, 2.5), (5.0, 2.5), (5.0, 3.9), (3.2, 3.9), (3.2, 2.5)]
ax.fill([p[0] for p in area], [p[1] for p in area], color="#f3c4bd")
ax.plot([p[0] for p in area], [p[1] for p in area], color="#c03020", lw=0.8)
ax.annotate("", xy=(7.3, 3.2), xytext=(7.3, 4.9), arrowprops=dict(arrowstyle="-|>", color="#c03020", lw=1.2))
for x in [1.0, 1.6, 2.2, 2.8, 3.4]:
    ax.annotate("", xy=(x, 0.9), xytext=(x, 1.6 + 0.1 * x), arrowprops=dict(arrowstyle="->", color="#c03020", lw=0.7))
ax.plot([1.0, 3.4], [0.9, 0.9], color="#c03020", lw=0.8)
ax.plot([1.0, 3.4], [1.7, 1.94], color="#c03020", lw=0.8)
for x in range(0, 9):
    ax.plot([x, x - 0.25], [0, -0.3], color="#555555", lw=0.6)
ax.plot([0, 8], [-0.02, -0.02], color="#555555", lw=1.2)
fig.savefig("142.png")

# 141: the tool's icon, a slab outline with an opening on a mesh.
fig = plt.figure(figsize=(0.32, 0.32), dpi=100)
ax = fig.add_axes([0, 0, 1, 1])
ax.set_xlim(0, 10)
ax.set_ylim(0, 10)
ax.axis("off")
icon = [(1, 1), (8, 1), (9, 5), (8, 9), (1, 9), (1, 1)]
ax.fill([p[0] for p in icon], [p[1] for p in icon], color="#dde8f5")
for k in range(2, 9, 2):
    ax.plot([1, 8.5], [k, k], color="#8fb0d8", lw=0.4)
    ax.plot([k, k], [1, 9], color="#8fb0d8", lw=0.4)
ax.plot([p[0] for p in icon], [p[1] for p in icon], color="#1f5fbf", lw=1.2)
ax.fill([3, 5, 5, 3], [4, 4, 6, 6], color="white", edgecolor="#1f5fbf", lw=0.8)
fig.savefig("141.png", transparent=True)
