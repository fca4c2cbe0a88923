<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Valdara</name>
    <message>
        <source>Запустить Valdara v2.0?</source>
        <translation>Start Valdara v2.0?</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Перед тем, как нажать &quot;ОК&quot; введите своё имя!</source>
        <translation>Enter your name before you press “OK”!</translation>
    </message>
    <message>
        <source>Имя игрока</source>
        <translation>Player name</translation>
    </message>
    <message>
        <source>Игрок1</source>
        <translation>Player1</translation>
    </message>
    <message>
        <source>Сменить правительство</source>
        <translation>Change government</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы сменить правительство или улучшить его.</source>
        <translation>Click here to change or improve the government.</translation>
    </message>
    <message>
        <source>Дипломатия</source>
        <translation>Diplomacy</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы открыть окно дипломатии.</source>
        <translation>Click here to open the diplomacy window.</translation>
    </message>
    <message>
        <source>Конец хода</source>
        <translation>End turn</translation>
    </message>
    <message>
        <source>Сохранить игру...</source>
        <translation>Save game...</translation>
    </message>
    <message>
        <source>Открыть игру...</source>
        <translation>Open game...</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Открыть игру</source>
        <translation>Open game</translation>
    </message>
    <message>
        <source>Сохранённые игры Valdara (*.valdara)</source>
        <translation>Valdara saved games (*.valdara)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Закончит ход.</source>
        <translation>Ends the turn.</translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Действия</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Карта вашего гос-тва</source>
        <translation>Map of your country</translation>
    </message>
    <message>
        <source>Лого вашего правительства</source>
        <translation>Your government’s logo</translation>
    </message>
    <message>
        <source>Война</source>
        <translation>War</translation>
    </message>
    <message>
        <source>Владения ЛР</source>
        <translation>Latvian land</translation>
    </message>
    <message>
        <source>Вторжение ваших войск на территорию Эстонии.</source>
        <translation>Invade Estonia with your troops</translation>
    </message>
    <message>
        <source>Вторжение ваших войск на территорию Литвы</source>
        <translation>Invade Lithuania with your troops</translation>
    </message>
    <message>
        <source>Вторжение ваших войск на территорию Беларуси</source>
        <translation>Invade Belarus with your troops</translation>
    </message>
    <message>
        <source>Дата(м., г.,):</source>
        <translation>Date (m, y):</translation>
    </message>
    <message>
        <source>Очки:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>Правительство:</source>
        <translation>Government:</translation>
    </message>
    <message>
        <source>Текущее правительство</source>
        <translation>Current government</translation>
    </message>
    <message>
        <source>Работа оппозиции:</source>
        <translation>Opposition:</translation>
    </message>
    <message>
        <source>Оценка одобрения:</source>
        <translation>Approval rating:</translation>
    </message>
    <message>
        <source>Войска:</source>
        <translation>Troops:</translation>
    </message>
    <message>
        <source>Республика</source>
        <translation>Republic</translation>
    </message>
    <message>
        <source>Коммунизм</source>
        <translation>Communism</translation>
    </message>
    <message>
        <source>Неонацизм</source>
        <translation>Neo-Nazism</translation>
    </message>
    <message>
        <source>Монархия</source>
        <translation>Monarchy</translation>
    </message>
    <message>
        <source>Демократия</source>
        <translation>Democracy</translation>
    </message>
    <message>
        <source>Анархия</source>
        <translation>Anarchy</translation>
    </message>
    <message>
        <source>Социализм</source>
        <translation>Socialism</translation>
    </message>
    <message>
        <source>Внимание! Сменить правительство вы сможете только один раз за всё время! Так что будьте внимательны в выборе форме правления!</source>
        <translation>Warning! You can change the government only once in the whole game, so choose your form of government with care!</translation>
    </message>
    <message>
        <source>Текущее:</source>
        <translation>Current:</translation>
    </message>
    <message>
        <source>Очки за 1 ход:</source>
        <translation>Points per turn:</translation>
    </message>
    <message>
        <source>Дипломатия:</source>
        <translation>Diplomacy:</translation>
    </message>
    <message>
        <source>Военное положение:</source>
        <translation>Military strength:</translation>
    </message>
    <message>
        <source>Счастье граждан:</source>
        <translation>Happiness:</translation>
    </message>
    <message>
        <source>Образование:</source>
        <translation>Education:</translation>
    </message>
    <message>
        <source>Богатства страны:</source>
        <translation>National wealth:</translation>
    </message>
    <message>
        <source>Градация оценок работы правительства на благо страны:</source>
        <translation>Government rating scale:</translation>
    </message>
    <message>
        <source>1 - Ужасное</source>
        <translation>1 - Terrible</translation>
    </message>
    <message>
        <source>2 - Плохое</source>
        <translation>2 - Poor</translation>
    </message>
    <message>
        <source>3 - Удовлетворительное</source>
        <translation>3 - Satisfactory</translation>
    </message>
    <message>
        <source>4 - Хорошее</source>
        <translation>4 - Good</translation>
    </message>
    <message>
        <source>5 - Отличное</source>
        <translation>5 - Excellent</translation>
    </message>
    <message>
        <source>Выбрать правительство: Коммунизм</source>
        <translation>Choose government: Communism</translation>
    </message>
    <message>
        <source>Выбрать правительство: Неонацизм</source>
        <translation>Choose government: Neo-Nazism</translation>
    </message>
    <message>
        <source>Выбрать правительство: монархия</source>
        <translation>Choose government: Monarchy</translation>
    </message>
    <message>
        <source>Выбрать правительство: Демократия</source>
        <translation>Choose government: Democracy</translation>
    </message>
    <message>
        <source>Принять выбранную форму правления</source>
        <translation>Accept the chosen form of government</translation>
    </message>
    <message>
        <source>Принять новую форму правления</source>
        <translation>Accept a new form of government</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Улучшить правительство</source>
        <translation>Improve government</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Закрыть и принять выбр. форм. прав.</source>
        <translation>Close and accept chosen government</translation>
    </message>
    <message>
        <source>Смена правительства на:</source>
        <translation>Government changed to: </translation>
    </message>
    <message>
        <source>Что вы хотите улучшить в правительстве:</source>
        <translation>What should the government improve?</translation>
    </message>
    <message>
        <source>Дипломатию</source>
        <translation>Diplomacy</translation>
    </message>
    <message>
        <source>Войска</source>
        <translation>Troops</translation>
    </message>
    <message>
        <source>Счастье</source>
        <translation>Happiness</translation>
    </message>
    <message>
        <source>Образование</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Богатство страны</source>
        <translation>National wealth</translation>
    </message>
    <message>
        <source>Для того, чтобы вызвать какую-нибудь страну на дипломатический приём, щёлкайте по соответствующим флагам!</source>
        <translation>To invite a country to a diplomatic reception, click its flag!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Страна:</source>
        <translation>Country:</translation>
    </message>
    <message>
        <source>Хорошее отношение(% от народа):</source>
        <translation>Goodwill (% of the people):</translation>
    </message>
    <message>
        <source>Соглашения:</source>
        <translation>Treaties:</translation>
    </message>
    <message>
        <source>Покинуть окно дипломатии</source>
        <translation>End talks</translation>
    </message>
    <message>
        <source>Предложений пока не поступало.</source>
        <translation>No proposals have been made yet.</translation>
    </message>
    <message>
        <source>Прекращение огня</source>
        <translation>Ceasefire</translation>
    </message>
    <message>
        <source>Мирный договор</source>
        <translation>Peace treaty</translation>
    </message>
    <message>
        <source>Дружба</source>
        <translation>Friendship</translation>
    </message>
    <message>
        <source>Союз</source>
        <translation>Alliance</translation>
    </message>
    <message>
        <source>Объединить гос-тва</source>
        <translation>Unite our states</translation>
    </message>
    <message>
        <source>Вступить в НАТО</source>
        <translation>Join NATO</translation>
    </message>
    <message>
        <source>Войти в США</source>
        <translation>Join the USA</translation>
    </message>
    <message>
        <source>Вступить в ЕС</source>
        <translation>Join the EU</translation>
    </message>
    <message>
        <source>Войти в Великобританию</source>
        <translation>Join Great Britain</translation>
    </message>
    <message>
        <source>Войти в СНГ</source>
        <translation>Join the CIS</translation>
    </message>
    <message>
        <source> Да здравствует республика!</source>
        <translation> Long live the Republic!</translation>
    </message>
    <message>
        <source>Мы вас не любим!</source>
        <translation>We don’t like you!</translation>
    </message>
    <message>
        <source>Извините, но сейчас мы не можем заключить союз с вами. Постарайтесь улучшить отношение к вам нашего народа.</source>
        <translation>Sorry, but we cannot form an alliance with you now. Try to win our people’s goodwill.</translation>
    </message>
    <message>
        <source>Извините, но народ не хочет присоединяться к Латвии сейчас.</source>
        <translation>Sorry, but our people do not want to join Latvia now.</translation>
    </message>
    <message>
        <source>Очень хорошо! Заключаем союз немедленно!</source>
        <translation>Very well! Let us form an alliance at once!</translation>
    </message>
    <message>
        <source>Очень хорошо! Мы вас берём!</source>
        <translation>Very well! We’ll take you!</translation>
    </message>
    <message>
        <source>Да! Давайте жить дружно!</source>
        <translation>Yes! Let’s be friends!</translation>
    </message>
    <message>
        <source>Эстония</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Литва</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <source>Беларусь</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>США</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Великобритания</source>
        <translation>Great Britain</translation>
    </message>
    <message>
        <source>Россия</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>Украина</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Польша</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Латвия</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Статус этонцев:</source>
        <translation>Estonia says:</translation>
    </message>
    <message>
        <source>Статус литовцев:</source>
        <translation>Lithuania says:</translation>
    </message>
    <message>
        <source>Статус Беларусии:</source>
        <translation>Belarus says:</translation>
    </message>
    <message>
        <source>Статус американцев:</source>
        <translation>The USA says:</translation>
    </message>
    <message>
        <source>Статус британцев:</source>
        <translation>Britain says:</translation>
    </message>
    <message>
        <source>Статус русских:</source>
        <translation>Russia says:</translation>
    </message>
    <message>
        <source>Статус Украины</source>
        <translation>Ukraine says:</translation>
    </message>
    <message>
        <source>Статус Польши:</source>
        <translation>Poland says:</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Эстонией</source>
        <translation>Click here to open diplomacy with Estonia</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Литвой</source>
        <translation>Click here to open diplomacy with Lithuania</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Беларусью</source>
        <translation>Click here to open diplomacy with Belarus</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с США</source>
        <translation>Click here to open diplomacy with the USA</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Великобританией</source>
        <translation>Click here to open diplomacy with Great Britain</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Россией</source>
        <translation>Click here to open diplomacy with Russia</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Украиной</source>
        <translation>Click here to open diplomacy with Ukraine</translation>
    </message>
    <message>
        <source>Нажмите сюда, чтобы установить дипломатию с Польшей</source>
        <translation>Click here to open diplomacy with Poland</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Эстонией!</source>
        <translation> Latvia has formed an alliance with Estonia!</translation>
    </message>
    <message>
        <source> Эстония присоединилась к Латвии!</source>
        <translation> Estonia has joined Latvia!</translation>
    </message>
    <message>
        <source>Эстония присоединилась к Латвии из-за результатов народного референдума!</source>
        <translation>Estonia has joined Latvia after a popular referendum!</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Литвой!</source>
        <translation> Latvia has formed an alliance with Lithuania!</translation>
    </message>
    <message>
        <source> Литва присоединилась к Латвии!</source>
        <translation> Lithuania has joined Latvia!</translation>
    </message>
    <message>
        <source>Литва присоединилась к Латвии из-за результатов народного референдума!</source>
        <translation>Lithuania has joined Latvia after a popular referendum!</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Беларуссией!</source>
        <translation> Latvia has formed an alliance with Belarus!</translation>
    </message>
    <message>
        <source> Беларусь присоединилась к Латвии!</source>
        <translation> Belarus has joined Latvia!</translation>
    </message>
    <message>
        <source>Беларусь присоединилась к Латвии из-за результатов народного референдума!</source>
        <translation>Belarus has joined Latvia after a popular referendum!</translation>
    </message>
    <message>
        <source> Латвия вступила в НАТО!</source>
        <translation> Latvia has joined NATO!</translation>
    </message>
    <message>
        <source>Извините, но такие вы нам не нужны</source>
        <translation>Sorry, but we have no need of the likes of you</translation>
    </message>
    <message>
        <source> Невероятное событие! Латвия вошла в состав США!</source>
        <translation> Incredible! Latvia has become part of the USA!</translation>
    </message>
    <message>
        <source>Латвия вошла в США из-за результатов народного референдума!</source>
        <translation>Latvia has joined the USA after a popular referendum!</translation>
    </message>
    <message>
        <source>Вы что, с ума сошли?</source>
        <translation>Have you lost your mind?</translation>
    </message>
    <message>
        <source> Латвия вошла в ЕС!</source>
        <translation> Latvia has joined the EU!</translation>
    </message>
    <message>
        <source>Мы вам очень рады!</source>
        <translation>You are most welcome!</translation>
    </message>
    <message>
        <source>Извините, но сейчас мы не можем взять вас в ЕС сейчас!</source>
        <translation>Sorry, but we cannot take you into the EU now!</translation>
    </message>
    <message>
        <source> Великобритания присоединилась к Латвии!</source>
        <translation> Great Britain has joined Latvia!</translation>
    </message>
    <message>
        <source>Латвия присоединилась к Великобритании в результате народного референдума!</source>
        <translation>Latvia has joined Great Britain after a popular referendum!</translation>
    </message>
    <message>
        <source>Нет, мы вас пока не берём</source>
        <translation>No, we will not take you yet</translation>
    </message>
    <message>
        <source> Латвия вступила в СНГ!</source>
        <translation> Latvia has joined the CIS!</translation>
    </message>
    <message>
        <source>Извините, но пока мы не можем заключить с вами этого сообщения</source>
        <translation>Sorry, but we cannot make this agreement with you yet</translation>
    </message>
    <message>
        <source> Невероятное событие! Россия объединилась с Латвией!</source>
        <translation> Incredible! Russia has united with Latvia!</translation>
    </message>
    <message>
        <source>Россия объединилась с Латвией.</source>
        <translation>Russia has united with Latvia.</translation>
    </message>
    <message>
        <source>Мы пока ещё не готовы к этому.</source>
        <translation>We are not ready for that yet.</translation>
    </message>
    <message>
        <source>Договорились!</source>
        <translation>It’s a deal!</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Украиной!</source>
        <translation> Latvia has formed an alliance with Ukraine!</translation>
    </message>
    <message>
        <source> Украина присоединилась к Латвии!</source>
        <translation> Ukraine has joined Latvia!</translation>
    </message>
    <message>
        <source>Украина объединилась с Латвией!</source>
        <translation>Ukraine has united with Latvia!</translation>
    </message>
    <message>
        <source>Ладно, давайте улучшим отношения между нашими гос-ми.</source>
        <translation>All right, let’s improve relations between our states.</translation>
    </message>
    <message>
        <source> Латвия заключила союз с Польшей!</source>
        <translation> Latvia has formed an alliance with Poland!</translation>
    </message>
    <message>
        <source> Польша присоединилась к Латвии!</source>
        <translation> Poland has joined Latvia!</translation>
    </message>
    <message>
        <source>Польша объединилась с Латвией!</source>
        <translation>Poland has united with Latvia!</translation>
    </message>
    <message>
        <source>Сводка: Вы и ваши миротворческие силы пришли к власти. Как только очков у вас становиться меньше 0, вы проигрываете, а если больше 1000, то выигрываете и становитесь лучшим правителем Латвии. Если к 2010 году вы не наберёте нужных для победы очков, то это будет считаться как поражение. Задача: Набрать как можно больше очков за время которое вам отделено для власти.</source>
        <translation>Summary: You and your peacekeeping forces have come to power. If your points fall below 0, you lose; if they rise above 1000, you win and become the best ruler Latvia has known. If you do not reach the winning points by 2010, that counts as a defeat. Your task: score as many points as you can in the time you are given in power.</translation>
    </message>
    <message>
        <source>Оппозизия потихоньку одерживает над вами вверх!</source>
        <translation>The opposition is slowly gaining the upper hand!</translation>
    </message>
    <message>
        <source>Ваше положение в правительстве в этом году стабильное</source>
        <translation>Your position in government is stable this year</translation>
    </message>
    <message>
        <source>Наша дипломатия оставляет желать лучшего</source>
        <translation>Our diplomacy leaves much to be desired</translation>
    </message>
    <message>
        <source>Наши войска не имеют достаточной подготовки!</source>
        <translation>Our troops lack proper training!</translation>
    </message>
    <message>
        <source>Народ не доволен! В наших городах возможны восстания!!!</source>
        <translation>The people are unhappy! Uprisings may break out in our cities!!!</translation>
    </message>
    <message>
        <source>Не все граждане страны имеют достаточное образование!</source>
        <translation>Not all of our citizens are well enough educated!</translation>
    </message>
    <message>
        <source>Пожалуйста! Обратите на низкий уровень жизни в стране!</source>
        <translation>Please! Pay heed to the country’s low standard of living!</translation>
    </message>
    <message>
        <source>К сожалению в Польше поймали вашего шпиона =&gt; отношения сильно портятся!</source>
        <translation>Unfortunately, your spy was caught in Poland =&gt; relations are badly damaged!</translation>
    </message>
    <message>
        <source>Беспорядки в правительстве!!!  Счастье горожан падает!</source>
        <translation>Turmoil in the government!!!  Happiness is falling!</translation>
    </message>
    <message>
        <source>Да здравствует республика! В ООН отношение к вам заметно улучшилось =&gt; Дипломатия увеличивается!</source>
        <translation>Long live the Republic! The UN thinks much better of you now =&gt; Diplomacy rises!</translation>
    </message>
    <message>
        <source>Вам удаётся временно ликвидировать оппозицию!</source>
        <translation>You manage to wipe out the opposition for a while!</translation>
    </message>
    <message>
        <source>Ваш визит в Беларусь существенно помог тамошней оппозиции в борьбе против диктатуры!</source>
        <translation>Your visit to Belarus has given real help to the opposition there in its fight against the dictatorship!</translation>
    </message>
    <message>
        <source>О Боже! В стране твориться что-то необъяснимое! Анархия! Анархия! Скорее сменяйте правительство на что-нибудь другое!</source>
        <translation>Oh God! Something inexplicable is happening in the country! Anarchy! Anarchy! Quick, change the government to something else!</translation>
    </message>
    <message>
        <source>ВОЙНА</source>
        <translation>WAR</translation>
    </message>
    <message>
        <source>Армий:</source>
        <translation>Armies:</translation>
    </message>
    <message>
        <source>В бой!</source>
        <translation>Attack!</translation>
    </message>
    <message>
        <source>Dievs Sveti Latviju... Войска Латвийской Республики захватили Эстонию.</source>
        <translation>Dievs, svētī Latviju! (God bless Latvia) The troops of the Republic of Latvia have taken Estonia.</translation>
    </message>
    <message>
        <source>Dievs Sveti Latviju... Войска Латвийской Республики захватили Литву.</source>
        <translation>Dievs, svētī Latviju! (God bless Latvia) The troops of the Republic of Latvia have taken Lithuania.</translation>
    </message>
    <message>
        <source>Dievs Sveti Latviju... Войска Латвийской Республики захватили Беларусь.</source>
        <translation>Dievs, svētī Latviju! (God bless Latvia) The troops of the Republic of Latvia have taken Belarus.</translation>
    </message>
    <message>
        <source>Эстонские территории приносят нам небольшой доход!</source>
        <translation>The Estonian lands bring us a small income!</translation>
    </message>
    <message>
        <source>Литовсие территории приносят нам небольшой доход!</source>
        <translation>The Lithuanian lands bring us a small income!</translation>
    </message>
    <message>
        <source>Беларусские территории приносят нам небольшую прибыль!</source>
        <translation>The Belarusian lands bring us a small profit!</translation>
    </message>
    <message>
        <source>Вас вызвали в ООН. В итоге отношения с Россией и США попортились!</source>
        <translation>You were summoned to the UN. As a result, relations with Russia and the USA have soured!</translation>
    </message>
    <message>
        <source>ООН</source>
        <translation>UN</translation>
    </message>
    <message>
        <source>Активные участники форума:</source>
        <translation>Active members of the forum:</translation>
    </message>
    <message>
        <source>Россия: Наша страна незнает что и думать! Я думаю вы все хорошо осведомлены о ситуации в Прибалтике. Литва, Эстония и что нас больше всего удивило - половина Беларуси оказалось захвачено Латвийской Республикой. Поскольку Беларусь заключила союз с россией(СНГ) =&gt; военные действия(в следующий раз) будут расчитаны, как объявления войны СНГ. Это всё что мы хотели сказать.</source>
        <translation>Russia: Our country does not know what to think! I believe you are all well aware of the situation in the Baltics. Lithuania, Estonia and, to our greatest surprise, half of Belarus have been seized by the Republic of Latvia. Since Belarus is allied with Russia (CIS) =&gt; any further military action will be taken as a declaration of war on the CIS. That is all we wished to say.</translation>
    </message>
    <message>
        <source>США: Ваши действия нельзя назвать оправданнами, поэтому, мы хотели сказать, что недопустим ещё одной мировой войны и вследствие чего НАТО вынуждено будет атаковать обе воюещие стороны.</source>
        <translation>USA: Your actions cannot be called justified, so we wish to say that we will not allow another world war, and NATO will therefore be forced to attack both warring sides.</translation>
    </message>
    <message>
        <source>Поздравляем!!!</source>
        <translation>Congratulations!!!</translation>
    </message>
    <message>
        <source>Примите поздравления от ООН!</source>
        <translation>Congratulations from the UN!</translation>
    </message>
    <message>
        <source>выиграл!!!</source>
        <translation>has won!!!</translation>
    </message>
    <message>
        <source>Вы вынуждены были уйти в отставку...</source>
        <translation>You were forced to resign...</translation>
    </message>
    <message>
        <source>продержался у власти</source>
        <translation>held power for</translation>
    </message>
    <message numerus="yes">
        <source>год(а)</source>
        <translation>
            <numerusform>year</numerusform>
            <numerusform>years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>лет</source>
        <translation>
            <numerusform>year</numerusform>
            <numerusform>years</numerusform>
        </translation>
    </message>
    <message>
        <source>полгода</source>
        <translation>half a year</translation>
    </message>
    <message>
        <source>Покинуть игру...</source>
        <translation>Quit the game...</translation>
    </message>
    <message>
        <source>Помощь(F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Выбор правитеьства</source>
        <translation>Choosing a government</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Для того, чтобы выбрать правительство, вам следует в меню карты нажать &quot;Сменить правительство&quot;. Если вы хотите удерживаться у власти с помощью дипломатии, то вам (лучше всего) следует выбрать Демократию, а если войной, то Коммунизм или Неонацизм.</source>
        <translation>To choose a government, press “Change government” beside the map. If you want to stay in power through diplomacy, Democracy is your best choice; if through war, pick Communism or Neo-Nazism.</translation>
    </message>
    <message>
        <source>Кол-во войск напрямую зависит от военного положения в стране. Так-что, чем оно выше, тем больше у вас войск! Для того, чтобы направить ваши войска в какуюнибудь страну, вам следует нажать &quot;Война&quot; на карте соответсвующей страны. Помните также, что все бои случайны, т.е. если у вас больше войск это незначит, что вы выиграете.</source>
        <translation>The number of your troops depends directly on your military strength: the higher it is, the more troops you have! To send your troops into a country, press “War” on that country on the map. Remember too that every battle is a matter of chance: having more troops does not mean you will win.</translation>
    </message>
    <message>
        <source>Для того, чтобы открыть окно Дипломатии необходимо в меню карты найти кнопку &quot;Дипломатия&quot;, потом выбрать флаг страны, с которой вы хотите установить переговоры. Помните, что даже если отношения между гос-ми хватает, чтобы заключить союз, это незначит, что вы его заключите, поскольку введены случайные события с вероятностью гдето 1 к 2-ум. Кстати, до тех пор пока отношения будет слишком мало для заключения того или иного вы даже не сможете предложить стране заключения союза и др.</source>
        <translation>To open the Diplomacy window, press the “Diplomacy” button beside the map, then choose the flag of the country you want to negotiate with. Remember that even when relations between the states are good enough for an alliance, you may not get one: chance plays its part, with odds of about 1 in 2. Also, while relations are too poor for a treaty, you cannot even propose an alliance or the like to that country.</translation>
    </message>
    <message>
        <source>Очки зависят от заключения союзов, случайных событий в игре (так что иногда читайте сообщения), ваших завоеваний, а также от выбранного вами типа правления(что тоже не мало важно). Очки одобрения нач. примерно по тому же принципу, и когда их становиться больше 150, можете улучшать правительство. Кстати, если простых очков становиться больше 1000 вы выигрываете, а если меньше 0, то, соответственно, проигрываете.</source>
        <translation>Your points depend on the alliances you make, on random events (so read the messages now and then), on your conquests and on the form of government you choose (which matters a lot too). The approval rating works much the same way; once it rises above 150, you can improve the government. And if your points rise above 1000 you win; if they fall below 0, you lose.</translation>
    </message>
    <message>
        <source>Лого компании</source>
        <translation>Company logo</translation>
    </message>
    <message>
        <source>Студия «Валдара»</source>
        <translation>Valdara Studio</translation>
    </message>
    <message>
        <source>© Valdara Studio</source>
        <translation>© Valdara Studio</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Written by:</translation>
    </message>
    <message>
        <source>Балтийские игры</source>
        <translation>Baltic Games</translation>
    </message>
    <message>
        <source>Baltic Games</source>
        <translation>Baltic Games</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>About us</translation>
    </message>
    <message>
        <source>О нас</source>
        <translation>About us</translation>
    </message>
    <message>
        <source>Анна Озола</source>
        <translation>Anna Ozola</translation>
    </message>
    <message>
        <source>Янис Берзиньш</source>
        <translation>Jānis Bērziņš</translation>
    </message>
    <message>
        <source>Марта Калниня</source>
        <translation>Marta Kalniņa</translation>
    </message>
    <message>
        <source>Контакты</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>контакты</source>
        <translation>contacts</translation>
    </message>
    <message>
        <source>Отставка</source>
        <translation>Resignation</translation>
    </message>
    <message>
        <source>Война: %1</source>
        <translation>War: %1</translation>
    </message>
    <message>
        <source>Месяц:</source>
        <translation>Month:</translation>
    </message>
    <message>
        <source>Год:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Сообщения:</source>
        <translation>Messages:</translation>
    </message>
    <message>
        <source>Армий Латвии:</source>
        <translation>Latvia’s armies:</translation>
    </message>
    <message>
        <source>Армий Эстонии:</source>
        <translation>Estonia’s armies:</translation>
    </message>
    <message>
        <source>Армий Литвы:</source>
        <translation>Lithuania’s armies:</translation>
    </message>
    <message>
        <source>Армий Беларуси:</source>
        <translation>Belarus’s armies:</translation>
    </message>
    <message>
        <source>Киллер</source>
        <translation>Killer</translation>
    </message>
    <message>
        <source>не удалось создать папку «%1» (система сообщает: %2)</source>
        <translation>could not create the folder “%1” (the system says: %2)</translation>
    </message>
    <message>
        <source>не удалось создать файл в папке «%1» (система сообщает: %2)</source>
        <translation>could not create a file in the folder “%1” (the system says: %2)</translation>
    </message>
    <message>
        <source>не удалось записать «%1» (система сообщает: %2)</source>
        <translation>could not write “%1” (the system says: %2)</translation>
    </message>
    <message>
        <source>игру нельзя записать в «%1»: %2</source>
        <translation>the game cannot be saved to “%1”: %2</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>файл слишком велик для сохранённой игры</source>
        <translation>the file is too large for a saved game</translation>
    </message>
    <message>
        <source>файл не удалось прочитать</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>«%1» должно быть объектом</source>
        <translation>“%1” must be an object</translation>
    </message>
    <message>
        <source>лишнее поле «%1»</source>
        <translation>unexpected field “%1”</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <source>поле «%1» должно быть целым числом</source>
        <translation>the field “%1” must be a whole number</translation>
    </message>
    <message>
        <source>поле «%1» должно быть true или false</source>
        <translation>the field “%1” must be true or false</translation>
    </message>
    <message>
        <source>поле «%1» должно быть строкой</source>
        <translation>the field “%1” must be a string</translation>
    </message>
    <message>
        <source>поле «%1» содержит неизвестное имя</source>
        <translation>the field “%1” holds an unknown name</translation>
    </message>
    <message>
        <source>поле «%1» должно быть 0, 1 или 2</source>
        <translation>the field “%1” must be 0, 1 or 2</translation>
    </message>
    <message>
        <source>поле «%1» должно быть от 1 до 5</source>
        <translation>the field “%1” must be from 1 to 5</translation>
    </message>
    <message>
        <source>это не сохранённая игра (нет метки формата «%1»)</source>
        <translation>this is not a saved game (there is no “%1” format tag)</translation>
    </message>
    <message>
        <source>у файла нет номера версии формата</source>
        <translation>the file has no format version number</translation>
    </message>
    <message>
        <source>файл записан более новой версией игры (формат версии %1), эта версия читает версии не новее %2</source>
        <translation>the file was written by a newer version of the game (format version %1); this version reads versions up to %2</translation>
    </message>
    <message>
        <source>неизвестная версия формата файла</source>
        <translation>unknown file format version</translation>
    </message>
    <message>
        <source>файл обрывается на середине: он повреждён или записан не до конца</source>
        <translation>the file stops halfway: it is damaged or was not written to the end</translation>
    </message>
    <message>
        <source>файл повреждён: это не JSON (ошибка в строке %1)</source>
        <translation>the file is damaged: it is not JSON (error on line %1)</translation>
    </message>
    <message>
        <source>стартовое окно должно быть открыто ровно до начала игры</source>
        <translation>the start window must be open exactly until the game begins</translation>
    </message>
    <message>
        <source>до начала игры открыто только стартовое окно</source>
        <translation>before the game begins only the start window is open</translation>
    </message>
    <message>
        <source>до начала игры заголовок — только название игры</source>
        <translation>before the game begins the title is only the game’s name</translation>
    </message>
    <message>
        <source>заголовок главного окна не совпадает с именем игрока</source>
        <translation>the main window’s title does not match the player’s name</translation>
    </message>
    <message>
        <source>главное окно должно быть доступно ровно тогда, когда над ним нет других окон</source>
        <translation>the main window must be usable exactly when no other window is over it</translation>
    </message>
    <message>
        <source>над главным окном открыто больше одного окна</source>
        <translation>more than one window is open over the main window</translation>
    </message>
    <message>
        <source>рядом с окном конца игры может быть открыто только окно ООН или истории</source>
        <translation>only the UN or history window may be open beside an end-of-game window</translation>
    </message>
    <message>
        <source>окно улучшения открыто без окна правительства</source>
        <translation>the improvement window is open without the government window</translation>
    </message>
    <message>
        <source>окно правительства должно быть недоступно ровно тогда, когда открыто окно улучшения</source>
        <translation>the government window must be unusable exactly while the improvement window is open</translation>
    </message>
    <message>
        <source>недоступным бывает только главное окно и окно правительства</source>
        <translation>only the main window and the government window can be unusable</translation>
    </message>
    <message>
        <source>окно конца игры недоступно ровно тогда, когда над ним открыта история</source>
        <translation>an end-of-game window is unusable exactly while the history is open over it</translation>
    </message>
    <message>
        <source>окно победы называет другого игрока</source>
        <translation>the victory window names another player</translation>
    </message>
    <message>
        <source>окно отставки называет другого игрока</source>
        <translation>the resignation window names another player</translation>
    </message>
    <message>
        <source>окно боя открыто за уже завоёванную страну</source>
        <translation>a battle window is open for a country already conquered</translation>
    </message>
    <message>
        <source>кубики боя показывают не от 1 до 5</source>
        <translation>the battle dice show something other than 1 to 5</translation>
    </message>
    <message>
        <source>вызов в ООН записан без трёх завоеваний</source>
        <translation>the UN summons is recorded without three conquests</translation>
    </message>
    <message>
        <source>число завоеваний не совпадает с завоёванными странами</source>
        <translation>the number of conquests does not match the countries conquered</translation>
    </message>
    <message>
        <source>окно ООН открыто не после третьего завоевания</source>
        <translation>the UN window is open, but not after the third conquest</translation>
    </message>
    <message>
        <source>месяц должен быть от 1 до 11</source>
        <translation>the month must be from 1 to 11</translation>
    </message>
    <message>
        <source>год раньше 2001-го</source>
        <translation>the year is before 2001</translation>
    </message>
    <message>
        <source>кубики хода показывают невозможные числа</source>
        <translation>the turn’s dice show impossible numbers</translation>
    </message>
    <message>
        <source>в окне улучшения отмечен несуществующий вариант</source>
        <translation>the improvement window marks an option that does not exist</translation>
    </message>
    <message>
        <source>кнопки правительств должны быть выключены ровно тогда, когда выбор закреплён</source>
        <translation>the government buttons must be off exactly when the choice is fixed</translation>
    </message>
    <message>
        <source>кнопка улучшения открывает окно без вариантов</source>
        <translation>the improvement button opens a window with no options</translation>
    </message>
    <message>
        <source>окно улучшения открыто при выключенной кнопке улучшения</source>
        <translation>the improvement window is open while the improvement button is off</translation>
    </message>
    <message>
        <source>окно отставки называет срок в невозможной форме</source>
        <translation>the resignation window gives the term in an impossible form</translation>
    </message>
    <message>
        <source>неизвестная форма правления «%1» в поле «%2»</source>
        <translation>unknown form of government “%1” in the field “%2”</translation>
    </message>
    <message>
        <source>неизвестная надпись на кнопке принятия правительства «%1» в поле «%2»</source>
        <translation>unknown caption “%1” on the button that accepts the government, in the field “%2”</translation>
    </message>
    <message>
        <source>неизвестный ответ страны «%1» в поле «%2»</source>
        <translation>unknown reply of a country “%1” in the field “%2”</translation>
    </message>
    <message>
        <source>окно отставки называет срок в невозможной форме: «%1» в поле «%2»</source>
        <translation>the resignation window gives the term in an impossible form: “%1” in the field “%2”</translation>
    </message>
    <message>
        <source>страна отвечает о дружбе, которой у неё нет</source>
        <translation>a country replies about a friendship it does not have</translation>
    </message>
    <message>
        <source>прекращение огня и мирный договор всегда отмечены и закрыты</source>
        <translation>ceasefire and peace treaty are always ticked and closed</translation>
    </message>
    <message>
        <source>флажок договора вне 0, 1 и 2</source>
        <translation>a treaty box is outside 0, 1 and 2</translation>
    </message>
    <message>
        <source>настроение страны вне кубика от 1 до 3</source>
        <translation>a country’s mood is outside the die of 1 to 3</translation>
    </message>
    <message>
        <source>одно из чисел игры больше миллиарда по модулю</source>
        <translation>one of the game’s numbers is beyond a billion either way</translation>
    </message>
    <message>
        <source>имя игрока длиннее 65536 байт</source>
        <translation>the player’s name is longer than 65536 bytes</translation>
    </message>
    <message>
        <source>один из текстов игры длиннее 65536 байт</source>
        <translation>one of the game’s texts is longer than 65536 bytes</translation>
    </message>
    <message>
        <source>ни в одном открытом окне нет кнопки, которая продолжает игру</source>
        <translation>no open window has a button that carries the game on</translation>
    </message>
    <message>
        <source>valdara: нечего продолжать: %1</source>
        <translation>valdara: nothing to continue: %1</translation>
    </message>
    <message>
        <source>Нечего продолжать: %1. Начните новую игру.</source>
        <translation>Nothing to continue: %1. Start a new game.</translation>
    </message>
    <message>
        <source>автосохранения нет</source>
        <translation>there is no autosave</translation>
    </message>
    <message>
        <source>Valdara v2.0 — пошаговая игра: правьте Латвией с 2001 года.</source>
        <translation>Valdara v2.0 is a turn-based game: rule Latvia from 2001.</translation>
    </message>
    <message>
        <source>Продолжить незаконченную игру из автосохранения, без стартового окна.</source>
        <translation>Continue the unfinished game from the autosave, without the start window.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Открыть сохранённую игру (.valdara).</source>
        <translation>Open a saved game (.valdara).</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>Справка: valdara --help</source>
        <translation>Help: valdara --help</translation>
    </message>
    <message>
        <source>можно открыть только один файл</source>
        <translation>only one file can be opened</translation>
    </message>
    <message>
        <source>игра записана без журнала ходов: её не повторить</source>
        <translation>the game was saved without a journal of moves: it cannot be played back</translation>
    </message>
    <message>
        <source>Показать сохранённую игру ход за ходом, по ходу в секунду: пробел — пауза, → — следующий ход.</source>
        <translation>Play a saved game back move by move, a move a second: Space pauses, → plays the next move.</translation>
    </message>
    <message>
        <source>--replay нельзя указать вместе с --continue или файлом</source>
        <translation>--replay cannot be given together with --continue or a file</translation>
    </message>
    <message>
        <source> — повтор остановлен: ход %1 журнала в этой игре не сделать</source>
        <translation> — playback stopped: move %1 of the journal cannot be made in this game</translation>
    </message>
    <message>
        <source> — повтор окончен (ход %1 из %2), но в файле игра пришла к другому</source>
        <translation> — playback over (move %1 of %2); the file ends otherwise</translation>
    </message>
    <message>
        <source> — повтор окончен (ход %1 из %2)</source>
        <translation> — playback over (move %1 of %2)</translation>
    </message>
    <message>
        <source> — пауза: ход %1 из %2 (пробел — дальше, → — шаг)</source>
        <translation> — paused: move %1 of %2 (Space: go on, →: step)</translation>
    </message>
    <message>
        <source> — повтор: ход %1 из %2</source>
        <translation> — playback: move %1 of %2</translation>
    </message>
    <message>
        <source>--continue и файл нельзя указать вместе</source>
        <translation>--continue and a file cannot be given together</translation>
    </message>
    <message>
        <source>valdara: автосохранение не удалось: %1</source>
        <translation>valdara: the autosave failed: %1</translation>
    </message>
    <message>
        <source>Игра не сохранилась автоматически: %1. Сохраните её через «Файл» → «Сохранить игру...».</source>
        <translation>The game was not saved automatically: %1. Save it with “File” → “Save game...”.</translation>
    </message>
    <message>
        <source>Игра не сохранена: %1.</source>
        <translation>The game was not saved: %1.</translation>
    </message>
    <message>
        <source>Не удалось открыть «%1»: %2.</source>
        <translation>Could not open “%1”: %2.</translation>
    </message>
    <message>
        <source>Язык / Language / Valoda</source>
        <translation>Язык / Language / Valoda</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Язык игры на этот запуск: ru (русский), en (английский) или lv (латышский).</source>
        <translation>The game’s language for this run: ru (Russian), en (English) or lv (Latvian).</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <source>неизвестный язык «%1»: можно ru, en или lv</source>
        <translation>unknown language “%1”: use ru, en or lv</translation>
    </message>
    <message>
        <source>поле «%1» вне допустимых пределов</source>
        <translation>the field “%1” is out of range</translation>
    </message>
    <message>
        <source>«%1» должно быть списком</source>
        <translation>“%1” must be a list</translation>
    </message>
    <message>
        <source>поле «%1» должно быть списком</source>
        <translation>the field “%1” must be a list</translation>
    </message>
    <message>
        <source>одно из чисел истории больше миллиарда по модулю</source>
        <translation>one of the history’s numbers is beyond a billion either way</translation>
    </message>
    <message>
        <source>ход истории вне календаря игры</source>
        <translation>a turn of the history lies outside the game’s calendar</translation>
    </message>
    <message>
        <source>ход истории с неизвестной формой правления или событием</source>
        <translation>a turn of the history has an unknown form of government or event</translation>
    </message>
    <message>
        <source>записи истории не по порядку</source>
        <translation>the history’s entries are out of order</translation>
    </message>
    <message>
        <source>записи хода в истории не сходятся с изменением очков</source>
        <translation>a turn’s entries in the history do not add up to its change in points</translation>
    </message>
    <message>
        <source>запись истории называет то, чего нет в игре</source>
        <translation>a history entry names something the game does not have</translation>
    </message>
    <message>
        <source>запись истории о договоре без правила</source>
        <translation>a history entry tells of a treaty that has no rule</translation>
    </message>
    <message>
        <source>Каждый ход</source>
        <translation>Every turn</translation>
    </message>
    <message>
        <source>Оценки работы правительства</source>
        <translation>Government ratings</translation>
    </message>
    <message>
        <source>Работа оппозиции</source>
        <translation>Opposition</translation>
    </message>
    <message>
        <source>В Польше поймали вашего шпиона</source>
        <translation>Your spy was caught in Poland</translation>
    </message>
    <message>
        <source>Беспорядки в правительстве</source>
        <translation>Turmoil in the government</translation>
    </message>
    <message>
        <source>В ООН отношение к вам заметно улучшилось</source>
        <translation>The UN thinks much better of you</translation>
    </message>
    <message>
        <source>Вам удаётся временно ликвидировать оппозицию</source>
        <translation>You manage to silence the opposition for a while</translation>
    </message>
    <message>
        <source>Ваш визит в Беларусь</source>
        <translation>Your visit to Belarus</translation>
    </message>
    <message>
        <source>Доход с земель: %1</source>
        <translation>Income from the lands of %1</translation>
    </message>
    <message>
        <source>Улучшение правительства: %1</source>
        <translation>Government improved: %1</translation>
    </message>
    <message>
        <source>%1: «%2» — согласие</source>
        <translation>%1: “%2” — agreed</translation>
    </message>
    <message>
        <source>%1: «%2» — отказ</source>
        <translation>%1: “%2” — refused</translation>
    </message>
    <message>
        <source>Завоевание: %1</source>
        <translation>Conquest: %1</translation>
    </message>
    <message>
        <source>Поражение в бою: %1</source>
        <translation>Battle lost: %1</translation>
    </message>
    <message>
        <source>Вызов в ООН</source>
        <translation>Summoned to the UN</translation>
    </message>
    <message>
        <source>Оценка одобрения</source>
        <translation>Approval rating</translation>
    </message>
    <message>
        <source>Очки за ход %1: %2 → %3 (%4)</source>
        <translation>Points in turn %1: %2 → %3 (%4)</translation>
    </message>
    <message>
        <source>Военное положение</source>
        <translation>Military strength</translation>
    </message>
    <message>
        <source>Счастье граждан</source>
        <translation>Happiness</translation>
    </message>
    <message>
        <source>Богатства страны</source>
        <translation>National wealth</translation>
    </message>
    <message>
        <source>дипломатия</source>
        <translation>diplomacy</translation>
    </message>
    <message>
        <source>войска</source>
        <translation>troops</translation>
    </message>
    <message>
        <source>счастье</source>
        <translation>happiness</translation>
    </message>
    <message>
        <source>образование</source>
        <translation>education</translation>
    </message>
    <message>
        <source>богатство</source>
        <translation>wealth</translation>
    </message>
    <message>
        <source>Победа!</source>
        <translation>Victory!</translation>
    </message>
    <message>
        <source>Конец срока</source>
        <translation>End of the term</translation>
    </message>
    <message>
        <source>Низко: %1</source>
        <translation>Low: %1</translation>
    </message>
    <message>
        <source>Ход</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Изменение</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Правительство</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>Откуда очки</source>
        <translation>Where the points came from</translation>
    </message>
    <message>
        <source>Предупреждения и итоги</source>
        <translation>Warnings and outcomes</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>История вашего правления</source>
        <translation>The history of your rule</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Сохранит график как картинку PNG и таблицу как файл CSV.</source>
        <translation>Saves the chart as a PNG image and the table as a CSV file.</translation>
    </message>
    <message>
        <source>График недоступен. Таблица ниже показывает те же ходы.</source>
        <translation>The chart is unavailable. The table below shows the same turns.</translation>
    </message>
    <message>
        <source>График недоступен: ни картинка, ни таблица не записаны.</source>
        <translation>The chart is unavailable: neither the picture nor the table was written.</translation>
    </message>
    <message>
        <source>События</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>0: отставка</source>
        <translation>0: resignation</translation>
    </message>
    <message>
        <source>1000: победа</source>
        <translation>1000: victory</translation>
    </message>
    <message>
        <source>Не удалось записать таблицу «%1»: %2.</source>
        <translation>Could not write the table “%1” (the system says: %2).</translation>
    </message>
    <message>
        <source>Сохранить историю</source>
        <translation>Save the history</translation>
    </message>
    <message>
        <source>Картинка PNG и таблица CSV (*.png)</source>
        <translation>PNG image and CSV table (*.png)</translation>
    </message>
    <message>
        <source>История Valdara.png</source>
        <translation>Valdara history.png</translation>
    </message>
    <message>
        <source>История...</source>
        <translation>History...</translation>
    </message>
    <message>
        <source>График истории</source>
        <translation>History chart</translation>
    </message>
    <message>
        <source>Начало: %1 очков</source>
        <translation>Start: %1 points</translation>
    </message>
    <message>
        <source>Ход %1: %2</source>
        <translation>Turn %1: %2</translation>
    </message>
    <message>
        <source>Ходов ещё не было: после первого хода здесь появятся линии.</source>
        <translation>No turns yet: the lines appear here after the first turn.</translation>
    </message>
    <message>
        <source>Очки, работа оппозиции, оценка одобрения и войска по ходам на одной оси; те же числа в таблице ниже.</source>
        <translation>Points, opposition work, approval rating and troops by turn on one axis; the same numbers are in the table below.</translation>
    </message>
    <message>
        <source>Смена правительства на: %1</source>
        <translation>Change of government to: %1</translation>
    </message>
    <message>
        <source>…и ещё %1: в окне «История» (F8)</source>
        <translation>…and %1 more: in the History window (F8)</translation>
    </message>
    <message>
        <source>Месяцы</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Tab переходит между графиком, таблицей и кнопками; Escape или «ОК» закрывает окно.</source>
        <translation>Tab moves between the chart, the table and the buttons; Escape or “OK” closes the window.</translation>
    </message>
    <message>
        <source>&amp;ОК</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Закрывает окно (Escape).</source>
        <translation>Closes the window (Escape).</translation>
    </message>
    <message>
        <source>Изменить размер окна</source>
        <translation>Resize the window</translation>
    </message>
    <message>
        <source>Ходов ещё не было.</source>
        <translation>No turns yet.</translation>
    </message>
    <message>
        <source>Не удалось записать картинку «%1»: %2.</source>
        <translation>Could not write the picture “%1”: %2.</translation>
    </message>
    <message>
        <source>Уже есть: %1. Заменить?</source>
        <translation>Already there: %1. Replace?</translation>
    </message>
    <message>
        <source>номер версии формата должен быть целым числом</source>
        <translation>the format’s version number must be a whole number</translation>
    </message>
    <message>
        <source>файл повреждён: значения вложены глубже %1 уровней</source>
        <translation>the file is damaged: its values are nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>поле «%1» встречается дважды</source>
        <translation>the field “%1” is given twice</translation>
    </message>
    <message>
        <source>файл пуст: в нём нет сохранённой игры</source>
        <translation>the file is empty: it holds no saved game</translation>
    </message>
    <message>
        <source>файл повреждён: в нём нулевой байт (строка %1)</source>
        <translation>the file is damaged: it holds a zero byte (line %1)</translation>
    </message>
    <message>
        <source>игра в файле ведётся на языке «%1», которого в этой игре нет</source>
        <translation>the game in the file is played in “%1”, a language this game does not have</translation>
    </message>
    <message>
        <source>в «%1» бросок не из граней кубика</source>
        <translation>“%1” holds a throw that is not a face of its die</translation>
    </message>
    <message>
        <source>начало журнала — не игра: %1</source>
        <translation>the start of the journal is not a game: %1</translation>
    </message>
    <message>
        <source>ход %1 журнала в этой игре не сделать</source>
        <translation>move %1 of the journal cannot be made in this game</translation>
    </message>
    <message>
        <source>игра расходится со своим журналом на ходе %1: в истории ходов</source>
        <translation>the game parts from its journal at move %1: in the history of turns</translation>
    </message>
    <message>
        <source>игра расходится со своим журналом до первого хода: поле «%1»</source>
        <translation>the game parts from its journal before the first move: field “%1”</translation>
    </message>
    <message>
        <source>игра расходится со своим журналом на ходе %1: поле «%2»</source>
        <translation>the game parts from its journal at move %1: field “%2”</translation>
    </message>
    <message>
        <source>игра в файле слишком велика: записанная заново, она не оставит места для следующих ходов</source>
        <translation>the game in the file is too large: written again, it would leave no room for the turns to come</translation>
    </message>
    <message>
        <source>игру нельзя записать в «%1»: она больше 4 МБ, такой файл игра не прочтёт</source>
        <translation>the game cannot be written to “%1”: it is larger than 4 MB, and the game would not read such a file</translation>
    </message>
    <message>
        <source>в имени игрока есть управляющие символы</source>
        <translation>the player’s name holds control characters</translation>
    </message>
    <message>
        <source>очки игры не сходятся с историей ходов: в истории их другое число</source>
        <translation>the game’s points do not agree with the history of its turns: the history has another number</translation>
    </message>
    <message>
        <source>дата игры не сходится с последним ходом истории</source>
        <translation>the game’s date does not agree with the last turn of its history</translation>
    </message>
    <message>
        <source>ходы истории идут не по календарю</source>
        <translation>the turns of the history do not follow the calendar</translation>
    </message>
    <message>
        <source>одно из чисел игры больше миллиона по модулю: до такого игра не доходит</source>
        <translation>one of the game’s numbers is beyond a million either way: no game gets that far</translation>
    </message>
    <message>
        <source>в открытом бою у нас отрицательное число армий</source>
        <translation>an open battle has a negative number of our armies</translation>
    </message>
    <message>
        <source>valdara: игра уже запущена, её окно выведено вперёд; вторая копия не начинается, чтобы не записать одну игру поверх другой</source>
        <translation>valdara: the game is already running, and its window has been brought forward; a second copy does not start, so that one game is never written over the other</translation>
    </message>
    <message>
        <source>Игра не сохранилась автоматически: %1. Если выйти сейчас, последние ходы пропадут.</source>
        <translation>The game was not saved automatically: %1. If you quit now, the latest turns will be lost.</translation>
    </message>
    <message>
        <source>Выйти без сохранения</source>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>Остаться в игре</source>
        <translation>Stay in the game</translation>
    </message>
    <message>
        <source>Игра не сохранена</source>
        <translation>Game not saved</translation>
    </message>
    <message>
        <source>игра в автосохранении ещё не начата</source>
        <translation>the game in the autosave has not started yet</translation>
    </message>
</context>
</TS>
