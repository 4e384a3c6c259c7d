<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="cells" tilewidth="50" tileheight="66" tilecount="3" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <properties>
   <property name="CardValue" value="A1"/>
  </properties>
  <image source="a1.png"/>
 </tile>
 <tile id="1">
  <image source="plain.png"/>
 </tile>
 <tile id="2">
  <properties>
   <property name="CardValue" value="C5"/>
   <property name="Note" value="lock"/>
  </properties>
  <image source="c5.png"/>
 </tile>
</tileset>
