<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Panel</name>
    <message>
        <source> Annuities of...  </source>
        <translation> Anualidades de...  </translation>
    </message>
    <message>
        <source>capitalization  </source>
        <translation>capitalización  </translation>
    </message>
    <message>
        <source>amortization </source>
        <translation>amortización </translation>
    </message>
    <message>
        <source>       Arithmetic                             </source>
        <translation>       Aritmética                             </translation>
    </message>
    <message>
        <source>terms</source>
        <translation>términos</translation>
    </message>
    <message>
        <source>       Geometric                             </source>
        <translation>       Geométrica                             </translation>
    </message>
    <message>
        <source>decr:</source>
        <translation>decr:</translation>
    </message>
    <message>
        <source>decreasant:</source>
        <translation>decreciente:</translation>
    </message>
    <message>
        <source>Ok with the sum S</source>
        <translation>Ok con la suma S</translation>
    </message>
    <message>
        <source>t e r m s</source>
        <translation>t é r m i n o s</translation>
    </message>
    <message>
        <source>         Interest    </source>
        <translation>         Interés    </translation>
    </message>
    <message>
        <source>Monetary symbol</source>
        <translation>Símbolo monetario</translation>
    </message>
    <message>
        <source> Monetary symbol:    </source>
        <translation> Símbolo monetario:    </translation>
    </message>
    <message>
        <source>Simple interest  </source>
        <translation>Interés simple  </translation>
    </message>
    <message>
        <source>Compound interest  </source>
        <translation>Interés compuesto  </translation>
    </message>
    <message>
        <source>arithmetic progression</source>
        <translation>progresión aritmética</translation>
    </message>
    <message>
        <source>arithmetic interpolation</source>
        <translation>interpolación aritmética</translation>
    </message>
    <message>
        <source>geometric progression</source>
        <translation>progresión geométrica</translation>
    </message>
    <message>
        <source>geometric interpolation</source>
        <translation>interpolación geométrica</translation>
    </message>
    <message>
        <source>simple interest</source>
        <translation>interés simple</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>interés compuesto</translation>
    </message>
    <message>
        <source>capitalization annuities</source>
        <translation>anualidades de capitalización</translation>
    </message>
    <message>
        <source>amortization annuities</source>
        <translation>anualidades de amortización</translation>
    </message>
    <message>
        <source>Ok, %1</source>
        <translation>Ok, %1</translation>
    </message>
    <message>
        <source> Generate</source>
        <translation> Generar</translation>
    </message>
    <message>
        <source> Genera </source>
        <translation> Generar </translation>
    </message>
    <message>
        <source> Generate   </source>
        <translation> Generar   </translation>
    </message>
    <message>
        <source>Generate, %1</source>
        <translation>Generar, %1</translation>
    </message>
    <message>
        <source>Reset, %1</source>
        <translation>Restablecer, %1</translation>
    </message>
    <message>
        <source>  Save </source>
        <translation>  Guardar </translation>
    </message>
    <message>
        <source>  Guardar</source>
        <translation>  Guardar</translation>
    </message>
    <message>
        <source>  Save  </source>
        <translation>  Guardar  </translation>
    </message>
    <message>
        <source>Save, %1</source>
        <translation>Guardar, %1</translation>
    </message>
    <message>
        <source>Interpolate</source>
        <translation>Interpolar</translation>
    </message>
    <message>
        <source>between</source>
        <translation>entre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>subscript k</source>
        <translation>subíndice k</translation>
    </message>
</context>
<context>
    <name>kalvero::ui::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculations with arithmetic and geometric progressions. Commercial interest, capitalization and amortization annuities</source>
        <translation>Cálculos con progresiones aritméticas y geométricas. Interés comercial, anualidades de capitalización y de amortización</translation>
    </message>
    <message>
        <source>The Kalvero project, 2026. A free teaching calculator, offered as it is, without any warranty.</source>
        <translation>El proyecto Kalvero, 2026. Una calculadora didáctica libre, ofrecida tal cual, sin ninguna garantía.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>kalvero::ui::ExerciseViewer</name>
    <message>
        <source> Guardar </source>
        <translation> Guardar </translation>
    </message>
</context>
<context>
    <name>kalvero::ui::MainWindow</name>
    <message>
        <source>arithmetic progression</source>
        <translation>progresión aritmética</translation>
    </message>
    <message>
        <source>arithmetic means</source>
        <translation>medios aritméticos</translation>
    </message>
    <message>
        <source>geometric progression</source>
        <translation>progresión geométrica</translation>
    </message>
    <message>
        <source>geometric means</source>
        <translation>medios geométricos</translation>
    </message>
    <message>
        <source>simple interest</source>
        <translation>interés simple</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>interés compuesto</translation>
    </message>
    <message>
        <source>capitalization annuities</source>
        <translation>anualidades de capitalización</translation>
    </message>
    <message>
        <source>amortization annuities</source>
        <translation>anualidades de amortización</translation>
    </message>
    <message>
        <source>Progressions - Interest  </source>
        <translation>Progresiones - Interés  </translation>
    </message>
    <message>
        <source> Progressions   </source>
        <translation> Progresiones   </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Save all</source>
        <translation>&amp;Guardar todo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>T&amp;ables</source>
        <translation>&amp;Tablas</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>S&amp;olutions</source>
        <translation>S&amp;oluciones</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Tools edition</source>
        <translation>Edición de herramientas</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Contact...</source>
        <translation>Contacto...</translation>
    </message>
    <message>
        <source>About Tesmo</source>
        <translation>Acerca de Tesmo</translation>
    </message>
    <message>
        <source>Copy all terms</source>
        <translation>Copiar todos los términos</translation>
    </message>
    <message>
        <source>The first %1 of %2 terms are shown; right-click to copy them all.</source>
        <translation>Se muestran los primeros %1 de %2 términos; haga clic con el botón derecho para copiarlos todos.</translation>
    </message>
</context>
<context>
    <name>kalvero::ui::ScheduleWindow</name>
    <message>
        <source>arithmetic progression</source>
        <translation>progresión aritmética</translation>
    </message>
    <message>
        <source>arithmetic interpolation</source>
        <translation>interpolación aritmética</translation>
    </message>
    <message>
        <source>geometric progression</source>
        <translation>progresión geométrica</translation>
    </message>
    <message>
        <source>geometric interpolation</source>
        <translation>interpolación geométrica</translation>
    </message>
    <message>
        <source>simple interest</source>
        <translation>interés simple</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>interés compuesto</translation>
    </message>
    <message>
        <source>capitalization annuity</source>
        <translation>anualidad de capitalización</translation>
    </message>
    <message>
        <source>amortization annuity</source>
        <translation>anualidad de amortización</translation>
    </message>
    <message>
        <source>Schedule: %1</source>
        <translation>Cuadro: %1</translation>
    </message>
    <message>
        <source>Notes on the schedule</source>
        <translation>Notas del cuadro</translation>
    </message>
    <message>
        <source>Schedule table</source>
        <translation>Tabla del cuadro</translation>
    </message>
    <message>
        <source>Schedule chart</source>
        <translation>Gráfico del cuadro</translation>
    </message>
    <message>
        <source>&amp;Copy table</source>
        <translation>&amp;Copiar la tabla</translation>
    </message>
    <message>
        <source>Copy the table</source>
        <translation>Copiar la tabla</translation>
    </message>
    <message>
        <source>Save table as C&amp;SV...</source>
        <translation>Guardar la tabla como C&amp;SV...</translation>
    </message>
    <message>
        <source>Save the table as CSV</source>
        <translation>Guardar la tabla como CSV</translation>
    </message>
    <message>
        <source>Save chart as &amp;PNG...</source>
        <translation>Guardar el gráfico como &amp;PNG...</translation>
    </message>
    <message>
        <source>Save the chart as PNG</source>
        <translation>Guardar el gráfico como PNG</translation>
    </message>
    <message>
        <source>Save chart as S&amp;VG...</source>
        <translation>Guardar el gráfico como S&amp;VG...</translation>
    </message>
    <message>
        <source>Save the chart as SVG</source>
        <translation>Guardar el gráfico como SVG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the schedule</source>
        <translation>Cerrar el cuadro</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>The file could not be written:
%1</source>
        <translation>No se ha podido escribir el archivo:
%1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
</context>
</TS>
