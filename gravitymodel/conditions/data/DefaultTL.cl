## Default fill materials of a new wharf project (the project file's
## material list form: count, then per material "flag,1,gamma above water,
## gamma below water,gamma saturated,1" in kN/m3, its name, and "phi above,
## phi below,c above,c below" in degrees and kPa).
## Unit weights after the port engineering load code, JTS 144-1-2010
## (港口工程荷载规范); friction angles after the standard values for
## backfill of the gravity-quay code, JTS 167-2-2009 (重力式码头设计与
## 施工规范): dumped rubble 45, medium to coarse sand 32/30, fine sand 30/28,
## cohesionless fill; general backfill soil with its own c and phi.
4
0,1,18.000000,11.000000,21.000000,1
抛填块石
45.000000,45.000000,0.000000,0.000000
0,1,18.000000,10.000000,20.000000,1
中粗砂
32.000000,30.000000,0.000000,0.000000
0,1,18.000000,9.500000,19.500000,1
细砂
30.000000,28.000000,0.000000,0.000000
0,1,18.000000,9.000000,19.000000,1
回填土
25.000000,22.000000,5.000000,5.000000
