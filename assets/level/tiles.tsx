<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="tiles" tilewidth="120" tileheight="150" tilecount="106" columns="0">
 <tileoffset x="0" y="18"/>
 <tile id="0">
  <properties><property name="CardValue" value="A0"/></properties>
  <image width="120" height="150" source="pictures/A0.png"/>
 </tile>
 <tile id="1">
  <properties><property name="CardValue" value="A1"/></properties>
  <image width="120" height="150" source="pictures/A1.png"/>
 </tile>
 <tile id="2">
  <properties><property name="CardValue" value="A2"/></properties>
  <image width="120" height="150" source="pictures/A2.png"/>
 </tile>
 <tile id="3">
  <properties><property name="CardValue" value="A3"/></properties>
  <image width="120" height="150" source="pictures/A3.png"/>
 </tile>
 <tile id="4">
  <properties><property name="CardValue" value="A4"/></properties>
  <image width="120" height="150" source="pictures/A4.png"/>
 </tile>
 <tile id="5">
  <properties><property name="CardValue" value="A5"/></properties>
  <image width="120" height="150" source="pictures/A5.png"/>
 </tile>
 <tile id="6">
  <properties><property name="CardValue" value="A6"/></properties>
  <image width="120" height="150" source="pictures/A6.png"/>
 </tile>
 <tile id="7">
  <properties><property name="CardValue" value="A7"/></properties>
  <image width="120" height="150" source="pictures/A7.png"/>
 </tile>
 <tile id="8">
  <properties><property name="CardValue" value="A8"/></properties>
  <image width="120" height="150" source="pictures/A8.png"/>
 </tile>
 <tile id="9">
  <properties><property name="CardValue" value="A9"/></properties>
  <image width="120" height="150" source="pictures/A9.png"/>
 </tile>
 <tile id="10">
  <properties><property name="CardValue" value="A10"/></properties>
  <image width="120" height="150" source="pictures/A10.png"/>
 </tile>
 <tile id="11">
  <properties><property name="CardValue" value="A11"/></properties>
  <image width="120" height="150" source="pictures/A11.png"/>
 </tile>
 <tile id="12">
  <properties><property name="CardValue" value="A12"/></properties>
  <image width="120" height="150" source="pictures/A12.png"/>
 </tile>
 <tile id="13">
  <properties><property name="CardValue" value="A13"/></properties>
  <image width="120" height="150" source="pictures/A13.png"/>
 </tile>
 <tile id="14">
  <properties><property name="CardValue" value="A14"/></properties>
  <image width="120" height="150" source="pictures/A14.png"/>
 </tile>
 <tile id="15">
  <properties><property name="CardValue" value="A15"/></properties>
  <image width="120" height="150" source="pictures/A15.png"/>
 </tile>
 <tile id="16">
  <properties><property name="CardValue" value="A16"/></properties>
  <image width="120" height="150" source="pictures/A16.png"/>
 </tile>
 <tile id="17">
  <properties><property name="CardValue" value="A17"/></properties>
  <image width="120" height="150" source="pictures/A17.png"/>
 </tile>
 <tile id="18">
  <properties><property name="CardValue" value="A18"/></properties>
  <image width="120" height="150" source="pictures/A18.png"/>
 </tile>
 <tile id="19">
  <properties><property name="CardValue" value="A19"/></properties>
  <image width="120" height="150" source="pictures/A19.png"/>
 </tile>
 <tile id="20">
  <properties><property name="CardValue" value="A20"/></properties>
  <image width="120" height="150" source="pictures/A20.png"/>
 </tile>
 <tile id="21">
  <properties><property name="CardValue" value="A21"/></properties>
  <image width="120" height="150" source="pictures/A21.png"/>
 </tile>
 <tile id="22">
  <properties><property name="CardValue" value="A22"/></properties>
  <image width="120" height="150" source="pictures/A22.png"/>
 </tile>
 <tile id="23">
  <properties><property name="CardValue" value="A23"/></properties>
  <image width="120" height="150" source="pictures/A23.png"/>
 </tile>
 <tile id="24">
  <properties><property name="CardValue" value="A24"/></properties>
  <image width="120" height="150" source="pictures/A24.png"/>
 </tile>
 <tile id="25">
  <properties><property name="CardValue" value="A25"/></properties>
  <image width="120" height="150" source="pictures/A25.png"/>
 </tile>
 <tile id="26">
  <properties><property name="CardValue" value="A26"/></properties>
  <image width="120" height="150" source="pictures/A26.png"/>
 </tile>
 <tile id="27">
  <properties><property name="CardValue" value="A27"/></properties>
  <image width="120" height="150" source="pictures/A27.png"/>
 </tile>
 <tile id="28">
  <properties><property name="CardValue" value="A28"/></properties>
  <image width="120" height="150" source="pictures/A28.png"/>
 </tile>
 <tile id="29">
  <properties><property name="CardValue" value="A29"/></properties>
  <image width="120" height="150" source="pictures/A29.png"/>
 </tile>
 <tile id="30">
  <properties><property name="CardValue" value="A30"/></properties>
  <image width="120" height="150" source="pictures/A30.png"/>
 </tile>
 <tile id="31">
  <properties><property name="CardValue" value="A31"/></properties>
  <image width="120" height="150" source="pictures/A31.png"/>
 </tile>
 <tile id="32">
  <properties><property name="CardValue" value="A32"/></properties>
  <image width="120" height="150" source="pictures/A32.png"/>
 </tile>
 <tile id="33">
  <properties><property name="CardValue" value="A33"/></properties>
  <image width="120" height="150" source="pictures/A33.png"/>
 </tile>
 <tile id="34">
  <properties><property name="CardValue" value="A34"/></properties>
  <image width="120" height="150" source="pictures/A34.png"/>
 </tile>
 <tile id="35">
  <properties><property name="CardValue" value="A35"/></properties>
  <image width="120" height="150" source="pictures/A35.png"/>
 </tile>
 <tile id="36">
  <properties><property name="CardValue" value="A36"/></properties>
  <image width="120" height="150" source="pictures/A36.png"/>
 </tile>
 <tile id="37">
  <properties><property name="CardValue" value="A37"/></properties>
  <image width="120" height="150" source="pictures/A37.png"/>
 </tile>
 <tile id="38">
  <properties><property name="CardValue" value="A38"/></properties>
  <image width="120" height="150" source="pictures/A38.png"/>
 </tile>
 <tile id="39">
  <properties><property name="CardValue" value="A39"/></properties>
  <image width="120" height="150" source="pictures/A39.png"/>
 </tile>
 <tile id="40">
  <properties><property name="CardValue" value="A40"/></properties>
  <image width="120" height="150" source="pictures/A40.png"/>
 </tile>
 <tile id="41">
  <properties><property name="CardValue" value="A41"/></properties>
  <image width="120" height="150" source="pictures/A41.png"/>
 </tile>
 <tile id="42">
  <properties><property name="CardValue" value="A42"/></properties>
  <image width="120" height="150" source="pictures/A42.png"/>
 </tile>
 <tile id="43">
  <properties><property name="CardValue" value="A43"/></properties>
  <image width="120" height="150" source="pictures/A43.png"/>
 </tile>
 <tile id="44">
  <properties><property name="CardValue" value="A44"/></properties>
  <image width="120" height="150" source="pictures/A44.png"/>
 </tile>
 <tile id="45">
  <properties><property name="CardValue" value="A45"/></properties>
  <image width="120" height="150" source="pictures/A45.png"/>
 </tile>
 <tile id="46">
  <properties><property name="CardValue" value="A46"/></properties>
  <image width="120" height="150" source="pictures/A46.png"/>
 </tile>
 <tile id="47">
  <properties><property name="CardValue" value="A47"/></properties>
  <image width="320" height="282" source="pictures/A47.png"/>
 </tile>
 <tile id="48">
  <properties><property name="CardValue" value="A48"/></properties>
  <image width="320" height="282" source="pictures/A48.png"/>
 </tile>
 <tile id="49">
  <properties><property name="CardValue" value="A49"/></properties>
  <image width="170" height="216" source="pictures/A49.png"/>
 </tile>
 <tile id="50">
  <properties><property name="CardValue" value="A50"/></properties>
  <image width="220" height="282" source="pictures/A50.png"/>
 </tile>
 <tile id="51">
  <properties><property name="CardValue" value="A51"/></properties>
  <image width="270" height="348" source="pictures/A51.png"/>
 </tile>
 <tile id="52">
  <properties><property name="CardValue" value="A100"/></properties>
  <image width="120" height="150" source="pictures/A100.png"/>
 </tile>
 <tile id="53">
  <properties><property name="CardValue" value="A101"/></properties>
  <image width="120" height="150" source="pictures/A101.png"/>
 </tile>
 <tile id="54">
  <properties><property name="CardValue" value="B1"/></properties>
  <image width="120" height="150" source="pictures/B1.png"/>
 </tile>
 <tile id="55">
  <properties><property name="CardValue" value="B2"/></properties>
  <image width="120" height="150" source="pictures/B2.png"/>
 </tile>
 <tile id="56">
  <properties><property name="CardValue" value="B3"/></properties>
  <image width="120" height="150" source="pictures/B3.png"/>
 </tile>
 <tile id="57">
  <properties><property name="CardValue" value="B4"/></properties>
  <image width="120" height="150" source="pictures/B4.png"/>
 </tile>
 <tile id="58">
  <properties><property name="CardValue" value="B5"/></properties>
  <image width="120" height="150" source="pictures/B5.png"/>
 </tile>
 <tile id="59">
  <properties><property name="CardValue" value="B6"/></properties>
  <image width="120" height="150" source="pictures/B6.png"/>
 </tile>
 <tile id="60">
  <properties><property name="CardValue" value="B7"/></properties>
  <image width="120" height="150" source="pictures/B7.png"/>
 </tile>
 <tile id="61">
  <properties><property name="CardValue" value="B8"/></properties>
  <image width="120" height="150" source="pictures/B8.png"/>
 </tile>
 <tile id="62">
  <properties><property name="CardValue" value="B9"/></properties>
  <image width="120" height="150" source="pictures/B9.png"/>
 </tile>
 <tile id="63">
  <properties><property name="CardValue" value="B10"/></properties>
  <image width="120" height="150" source="pictures/B10.png"/>
 </tile>
 <tile id="64">
  <properties><property name="CardValue" value="B11"/></properties>
  <image width="120" height="150" source="pictures/B11.png"/>
 </tile>
 <tile id="65">
  <properties><property name="CardValue" value="B12"/></properties>
  <image width="120" height="150" source="pictures/B12.png"/>
 </tile>
 <tile id="66">
  <properties><property name="CardValue" value="B13"/></properties>
  <image width="120" height="150" source="pictures/B13.png"/>
 </tile>
 <tile id="67">
  <properties><property name="CardValue" value="B14"/></properties>
  <image width="120" height="150" source="pictures/B14.png"/>
 </tile>
 <tile id="68">
  <properties><property name="CardValue" value="B15"/></properties>
  <image width="120" height="150" source="pictures/B15.png"/>
 </tile>
 <tile id="69">
  <properties><property name="CardValue" value="B16"/></properties>
  <image width="120" height="150" source="pictures/B16.png"/>
 </tile>
 <tile id="70">
  <properties><property name="CardValue" value="B17"/></properties>
  <image width="120" height="150" source="pictures/B17.png"/>
 </tile>
 <tile id="71">
  <properties><property name="CardValue" value="B18"/></properties>
  <image width="120" height="150" source="pictures/B18.png"/>
 </tile>
 <tile id="72">
  <properties><property name="CardValue" value="B19"/></properties>
  <image width="120" height="150" source="pictures/B19.png"/>
 </tile>
 <tile id="73">
  <properties><property name="CardValue" value="B20"/></properties>
  <image width="120" height="150" source="pictures/B20.png"/>
 </tile>
 <tile id="74">
  <properties><property name="CardValue" value="B21"/></properties>
  <image width="120" height="150" source="pictures/B21.png"/>
 </tile>
 <tile id="75">
  <properties><property name="CardValue" value="B22"/></properties>
  <image width="120" height="150" source="pictures/B22.png"/>
 </tile>
 <tile id="76">
  <properties><property name="CardValue" value="B23"/></properties>
  <image width="120" height="150" source="pictures/B23.png"/>
 </tile>
 <tile id="77">
  <properties><property name="CardValue" value="B24"/></properties>
  <image width="120" height="150" source="pictures/B24.png"/>
 </tile>
 <tile id="78">
  <properties><property name="CardValue" value="B25"/></properties>
  <image width="120" height="150" source="pictures/B25.png"/>
 </tile>
 <tile id="79">
  <properties><property name="CardValue" value="B26"/></properties>
  <image width="120" height="150" source="pictures/B26.png"/>
 </tile>
 <tile id="80">
  <properties><property name="CardValue" value="B27"/></properties>
  <image width="120" height="150" source="pictures/B27.png"/>
 </tile>
 <tile id="81">
  <properties><property name="CardValue" value="B28"/></properties>
  <image width="120" height="150" source="pictures/B28.png"/>
 </tile>
 <tile id="82">
  <properties><property name="CardValue" value="B29"/></properties>
  <image width="120" height="150" source="pictures/B29.png"/>
 </tile>
 <tile id="83">
  <properties><property name="CardValue" value="B30"/></properties>
  <image width="120" height="150" source="pictures/B30.png"/>
 </tile>
 <tile id="84">
  <properties><property name="CardValue" value="B31"/></properties>
  <image width="120" height="150" source="pictures/B31.png"/>
 </tile>
 <tile id="85">
  <properties><property name="CardValue" value="B32"/></properties>
  <image width="120" height="150" source="pictures/B32.png"/>
 </tile>
 <tile id="86">
  <properties><property name="CardValue" value="B33"/></properties>
  <image width="120" height="150" source="pictures/B33.png"/>
 </tile>
 <tile id="87">
  <properties><property name="CardValue" value="B34"/></properties>
  <image width="120" height="150" source="pictures/B34.png"/>
 </tile>
 <tile id="88">
  <properties><property name="CardValue" value="B35"/></properties>
  <image width="120" height="150" source="pictures/B35.png"/>
 </tile>
 <tile id="89">
  <properties><property name="CardValue" value="B36"/></properties>
  <image width="120" height="150" source="pictures/B36.png"/>
 </tile>
 <tile id="90">
  <properties><property name="CardValue" value="C1"/></properties>
  <image width="120" height="150" source="pictures/C1.png"/>
 </tile>
 <tile id="91">
  <properties><property name="CardValue" value="C2"/></properties>
  <image width="120" height="150" source="pictures/C2.png"/>
 </tile>
 <tile id="92">
  <properties><property name="CardValue" value="C3"/></properties>
  <image width="120" height="150" source="pictures/C3.png"/>
 </tile>
 <tile id="93">
  <properties><property name="CardValue" value="C4"/></properties>
  <image width="120" height="150" source="pictures/C4.png"/>
 </tile>
 <tile id="94">
  <properties><property name="CardValue" value="C5"/></properties>
  <image width="120" height="150" source="pictures/C5.png"/>
 </tile>
 <tile id="95">
  <properties><property name="CardValue" value="C6"/></properties>
  <image width="120" height="150" source="pictures/C6.png"/>
 </tile>
 <tile id="96">
  <properties><property name="CardValue" value="C7"/></properties>
  <image width="120" height="150" source="pictures/C7.png"/>
 </tile>
 <tile id="97">
  <properties><property name="CardValue" value="N1"/></properties>
  <image width="120" height="150" source="pictures/N1.png"/>
 </tile>
 <tile id="98">
  <properties><property name="CardValue" value="N2"/></properties>
  <image width="120" height="150" source="pictures/N2.png"/>
 </tile>
 <tile id="99">
  <properties><property name="CardValue" value="N3"/></properties>
  <image width="120" height="150" source="pictures/N3.png"/>
 </tile>
 <tile id="100">
  <properties><property name="CardValue" value="N4"/></properties>
  <image width="120" height="150" source="pictures/N4.png"/>
 </tile>
 <tile id="101">
  <properties><property name="CardValue" value="N5"/></properties>
  <image width="120" height="150" source="pictures/N5.png"/>
 </tile>
 <tile id="102">
  <properties><property name="CardValue" value="N6"/></properties>
  <image width="120" height="150" source="pictures/N6.png"/>
 </tile>
 <tile id="103">
  <properties><property name="CardValue" value="N7"/></properties>
  <image width="120" height="150" source="pictures/N7.png"/>
 </tile>
 <tile id="104">
  <properties><property name="CardValue" value="N8"/></properties>
  <image width="120" height="150" source="pictures/N8.png"/>
 </tile>
 <tile id="105">
  <properties><property name="CardValue" value="N9"/></properties>
  <image width="120" height="150" source="pictures/N9.png"/>
 </tile>
</tileset>
