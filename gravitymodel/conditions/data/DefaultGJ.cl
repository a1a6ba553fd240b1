## Default member materials of a new wharf project (the project file's
## material list form: count, then per material "flag,1,gamma above water,
## gamma below water,gamma saturated,1" in kN/m3 and its name).
## Unit weights after the table of material unit weights of the port
## engineering load code, JTS 144-1-2010 (港口工程荷载规范): reinforced
## concrete 25, plain concrete 23, mortar rubble masonry 23 kN/m3; below
## water the weight less that of sea water (10.25 kN/m3, rounded).
3
0,1,25.000000,15.000000,25.000000,1
钢筋混凝土
0,1,23.000000,13.000000,23.000000,1
素混凝土
0,1,23.000000,13.000000,23.000000,1
浆砌块石
